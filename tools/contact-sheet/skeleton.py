"""Reference player for assets/Mascot/lumiray.anim.json (parts with pivots and pictures;
animations as keyed move / rotate / scale / alpha / picture channels per part).

Evaluates an animation at a time and composes the posed character into one SVG, so the
animations can be reviewed as film strips without the engine. Standard library only.
"""
import json
import math
import os
import re

EASINGS = {
    'linear': lambda u: u,
    'in': lambda u: 1 - math.cos(u * math.pi / 2),
    'out': lambda u: math.sin(u * math.pi / 2),
    'inOut': lambda u: (1 - math.cos(u * math.pi)) / 2,
}


def load(path):
    with open(path) as fh:
        skel = json.load(fh)
    skel['_dir'] = os.path.dirname(os.path.abspath(path))
    return skel


# ---------------------------------------------------------------- sampling

def _sample(keys, t, fields):
    """Value of one channel at time t: hold before the first and after the last key."""
    if t <= keys[0]['t']:
        return [keys[0][k] for k in fields]
    for a, b in zip(keys, keys[1:]):
        if a['t'] <= t < b['t']:
            ease = a.get('ease', 'linear')
            if ease == 'step':
                return [a[k] for k in fields]
            u = EASINGS[ease]((t - a['t']) / (b['t'] - a['t']))
            return [a[k] + (b[k] - a[k]) * u for k in fields]
    return [keys[-1][k] for k in fields]


def _picture(keys, t):
    name = keys[0]['name']
    for k in keys:
        if k['t'] <= t:
            name = k['name']
    return name


def sample(skel, anim_name, t):
    """Channel values of every animated part at time t (loops wrap, one-shots clamp)."""
    anim = skel['animations'][anim_name]
    d = anim['duration']
    if anim.get('loop') and d > 0:
        t = t % d
    else:
        t = min(max(t, 0.0), d)
    values = {}
    for part, chans in anim['parts'].items():
        v = {}
        if 'move' in chans:
            v['move'] = _sample(chans['move'], t, ('x', 'y'))
        if 'rotate' in chans:
            v['rotate'] = _sample(chans['rotate'], t, ('deg',))[0]
        if 'scale' in chans:
            v['scale'] = _sample(chans['scale'], t, ('x', 'y'))
        if 'alpha' in chans:
            v['alpha'] = _sample(chans['alpha'], t, ('a',))[0]
        if 'picture' in chans:
            v['picture'] = _picture(chans['picture'], t)
        values[part] = v
    return values


# ---------------------------------------------------------------- transforms

def _mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def _translate(x, y):
    return (1, 0, 0, 1, x, y)


def _rotate(deg):
    r = math.radians(deg)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def _scale(x, y):
    return (x, 0, 0, y, 0, 0)


def pose(skel, values):
    """World transform (y up, skeleton units), alpha and picture of every part, in draw order."""
    world = {}
    out = []
    parts = {p['name']: p for p in skel['parts']}

    def resolve(name):
        if name in world:
            return world[name]
        p = parts[name]
        v = values.get(name, {})
        mv = v.get('move', (0, 0))
        sc = v.get('scale', (1, 1))
        local = _mul(_translate(p['position'][0] + mv[0], p['position'][1] + mv[1]),
                     _mul(_rotate(p.get('rotation', 0) + v.get('rotate', 0)),
                          _scale(p.get('scale', [1, 1])[0] * sc[0], p.get('scale', [1, 1])[1] * sc[1])))
        alpha = v.get('alpha', p.get('alpha', 1))
        if p.get('parent'):
            pw, pa = resolve(p['parent'])
            local, alpha = _mul(pw, local), alpha * pa
        world[name] = (local, alpha)
        return world[name]

    for p in skel['parts']:
        m, a = resolve(p['name'])
        pic = values.get(p['name'], {}).get('picture', p['picture'])
        out.append((p, m, a, pic))
    return out


# ---------------------------------------------------------------- composing SVG

_SVG_OPEN = re.compile(r'<svg\b[^>]*>', re.S)


def _picture_body(skel, file, prefix, cache={}):
    """The drawing inside a part's <svg> with its ids prefixed, and its viewBox origin: a
    part's pivot is in picture pixels, counted from that origin."""
    key = (skel['_dir'], file)
    if key not in cache:
        with open(os.path.join(skel['_dir'], file)) as fh:
            text = fh.read()
        m = _SVG_OPEN.search(text)
        body = text[m.end():text.rindex('</svg>')]
        vb = re.search(r'viewBox="([^"]+)"', m.group(0))
        origin = tuple(float(v) for v in vb.group(1).replace(',', ' ').split()[:2]) if vb else (0.0, 0.0)
        cache[key] = (body, origin)
    body, origin = cache[key]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
    return body, origin


_SHAPE = re.compile(r'<(path|rect|circle|ellipse|line|polyline|polygon)\b([^>]*?)(/?)>', re.S)


def _fade(body, alpha):
    """Multiplies every shape's own opacity by alpha. The game's rasteriser lets a shape's
    opacity replace its group's instead of multiplying it, so a faded part is faded per shape."""
    def one(m):
        attrs = m.group(2)
        own = re.search(r'\sopacity="([^"]+)"', attrs)
        if own:
            attrs = attrs.replace(own.group(0), ' opacity="%.3f"' % (float(own.group(1)) * alpha))
        else:
            attrs += ' opacity="%.3f"' % alpha
        return '<%s%s%s>' % (m.group(1), attrs, m.group(3))
    return _SHAPE.sub(one, body)


def compose(skel, values, viewbox=None, size=None, opacity_ok=True):
    """The posed character as an SVG document. The root sits at skel['origin'] of the
    reference frame skel['size'] unless viewbox says otherwise. With opacity_ok False a
    part whose alpha is strictly between 0 and 1 raises."""
    W, H = skel['size']
    ox, oy = skel['origin']
    vb = viewbox or (0, 0, W, H)
    size = size or (vb[2], vb[3])
    to_svg = (1, 0, 0, -1, ox, oy)
    parts = []
    for n, (p, m, alpha, pic) in enumerate(pose(skel, values)):
        if alpha <= 0.001:
            continue
        if not opacity_ok and alpha < 0.999:
            raise ValueError('part %s has alpha %.2f' % (p['name'], alpha))
        px, py = p['pivot']
        body, (vx, vy) = _picture_body(skel, p['pictures'][pic], 'p%d_' % n)
        full = _mul(_mul(_mul(to_svg, m), (1, 0, 0, -1, -px, py)), _translate(-vx, -vy))
        if alpha < 0.999:
            body = _fade(body, alpha)
        parts.append('<g transform="matrix(%s)">%s</g>' % (' '.join('%.4f' % v for v in full), body))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%g %g %g %g">\n%s\n</svg>\n'
            % (size[0], size[1], vb[0], vb[1], vb[2], vb[3], '\n'.join(parts)))
