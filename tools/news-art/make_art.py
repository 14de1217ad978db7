#!/usr/bin/env python3
"""Draws the development server's pictures in the sprite set's style (docs/style.md):
the more-games icons (SVG, 256 x 256) and the news page backgrounds (SVG, 760 x 1110) with
the texts each page carries (pages.json); news-art then renders each page to PNG with the
game's font. Run: tools/news-art/make_art.py <repo>"""
import json
import sys
from pathlib import Path

INK = "#1B2A4A"
BERRY_LIP = "#6340C8"


def shadow_rect(x, y, w, h, r):
    out = []
    for i, grow in enumerate((14, 10, 6, 3)):
        out.append(f'<rect x="{x - grow / 2}" y="{y + 6 + grow / 2}" width="{w + grow}" height="{h + grow / 2}" '
                   f'rx="{r + grow / 2}" fill="{INK}" opacity="0.05"/>')
    return "".join(out)


def icon(face_light, face, lip, glyph):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{face_light}"/><stop offset="55%" stop-color="{face}"/><stop offset="100%" stop-color="{face}"/></linearGradient></defs>
{shadow_rect(16, 16, 224, 220, 56)}
<rect x="16" y="32" width="224" height="208" rx="56" fill="{lip}"/>
<rect x="16" y="16" width="224" height="208" rx="56" fill="url(#g)" stroke="{lip}" stroke-width="4"/>
<rect x="48" y="28" width="160" height="30" rx="15" fill="#FFFFFF" opacity="0.35"/>
{glyph}
</svg>
'''


def glyphs():
    white = "#FFFFFF"
    return {
        # Lumiray: the sun-bright mascot head with a halo.
        "lumiray": ("#FFE680", "#FFC52E", "#E08E00",
                    f'<circle cx="128" cy="128" r="62" fill="{white}"/><circle cx="106" cy="120" r="10" fill="{INK}"/>'
                    f'<circle cx="150" cy="120" r="10" fill="{INK}"/><path d="M104 148 Q128 170 152 148" fill="none" '
                    f'stroke="{INK}" stroke-width="8" stroke-linecap="round"/><ellipse cx="128" cy="58" rx="44" ry="10" '
                    f'fill="none" stroke="{white}" stroke-width="8"/>'),
        # Tebak Kata Ria: two letter tiles.
        "tebak-kata-ria": ("#C3A3FF", "#9466F5", "#6340C8",
                           f'<rect x="48" y="70" width="74" height="86" rx="20" fill="{white}"/><rect x="134" y="70" '
                           f'width="74" height="86" rx="20" fill="{white}"/><path d="M66 140 L85 86 L104 140 M73 122 H97" '
                           f'fill="none" stroke="#6340C8" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
                           f'<path d="M156 88 V140 M156 88 H176 Q192 88 192 101 Q192 114 176 114 H156 M176 114 Q194 114 '
                           f'194 127 Q194 140 176 140 H156" fill="none" stroke="#6340C8" stroke-width="10" '
                           f'stroke-linecap="round" stroke-linejoin="round"/><rect x="70" y="172" width="116" height="18" '
                           f'rx="9" fill="{white}" opacity="0.7"/>'),
        # Hitung Cepat: plus, times and a lightning stroke.
        "hitung-cepat": ("#8CE99A", "#40C463", "#238A45",
                         f'<path d="M82 64 V128 M50 96 H114" stroke="{white}" stroke-width="20" stroke-linecap="round"/>'
                         f'<path d="M150 140 L196 186 M196 140 L150 186" stroke="{white}" stroke-width="20" '
                         f'stroke-linecap="round"/><path d="M170 52 L146 104 H172 L152 150" fill="none" stroke="#FFE680" '
                         f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'),
        # Kancil Lari: a mouse-deer leaping over a wave.
        "kancil-lari": ("#FFC08A", "#FF9436", "#D9650F",
                        f'<path d="M40 178 Q72 160 104 178 T168 178 T232 178" fill="none" stroke="#7AD0FF" stroke-width="12" '
                        f'stroke-linecap="round"/><ellipse cx="124" cy="118" rx="50" ry="28" fill="{white}"/>'
                        f'<circle cx="178" cy="90" r="22" fill="{white}"/><path d="M184 70 L196 44 M172 70 L176 46" '
                        f'stroke="{white}" stroke-width="8" stroke-linecap="round"/><path d="M92 136 L70 162 M110 140 L100 '
                        f'168 M148 138 L166 162 M160 130 L184 150" stroke="{white}" stroke-width="10" stroke-linecap="round"/>'
                        f'<circle cx="184" cy="88" r="5" fill="{INK}"/>'),
        # Warna Warni: three colour drops and a star.
        "warna-warni": ("#7AD0FF", "#56AEF8", "#3F8CF0",
                        f'<circle cx="92" cy="104" r="34" fill="#FF5A6A" stroke="{white}" stroke-width="8"/>'
                        f'<circle cx="164" cy="104" r="34" fill="#FFC52E" stroke="{white}" stroke-width="8"/>'
                        f'<circle cx="128" cy="164" r="34" fill="#40C463" stroke="{white}" stroke-width="8"/>'
                        f'<path d="M128 120 L134 134 L149 135 L137 144 L141 158 L128 150 L115 158 L119 144 L107 135 L122 '
                        f'134Z" fill="{white}"/>'),
        # Masak Yuk!: a wok with rising steam.
        "masak-yuk": ("#FF9AA5", "#FF5A6A", "#D0304A",
                      f'<path d="M48 132 H208 Q204 190 128 190 Q52 190 48 132Z" fill="{white}"/>'
                      f'<path d="M208 140 L236 128" stroke="{white}" stroke-width="12" stroke-linecap="round"/>'
                      f'<path d="M96 112 Q84 96 96 80 Q108 64 96 48 M128 112 Q116 96 128 80 Q140 64 128 48 M160 112 Q148 96 '
                      f'160 80 Q172 64 160 48" fill="none" stroke="{white}" stroke-width="8" stroke-linecap="round" '
                      f'opacity="0.85"/><ellipse cx="128" cy="136" rx="60" ry="8" fill="#FFC52E"/>'),
    }


def page_background(top, bottom, accent, art):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="760" height="1110" viewBox="0 0 760 1110">
<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient></defs>
<rect x="0" y="0" width="760" height="1110" fill="url(#sky)"/>
<circle cx="640" cy="130" r="180" fill="#FFFFFF" opacity="0.12"/>
<circle cx="90" cy="980" r="220" fill="#FFFFFF" opacity="0.10"/>
<rect x="60" y="560" width="640" height="470" rx="64" fill="{INK}" opacity="0.05"/>
<rect x="56" y="546" width="648" height="470" rx="64" fill="#D3E0EE"/>
<rect x="56" y="530" width="648" height="470" rx="64" fill="#FFFFFF"/>
<rect x="96" y="548" width="568" height="22" rx="11" fill="#EEF5FC"/>
<rect x="250" y="490" width="260" height="64" rx="32" fill="{accent}"/>
{art}
</svg>
'''


def pages():
    white = "#FFFFFF"
    return [
        {"name": "selamat-datang", "top": "#3F8CF0", "bottom": "#7AD0FF", "accent": "#40C463",
         "art": f'<circle cx="380" cy="270" r="150" fill="#FFC52E"/><circle cx="380" cy="270" r="150" fill="none" '
                f'stroke="#E08E00" stroke-width="10"/><circle cx="330" cy="250" r="20" fill="{INK}"/><circle cx="430" '
                f'cy="250" r="20" fill="{INK}"/><path d="M320 310 Q380 360 440 310" fill="none" stroke="{INK}" '
                f'stroke-width="14" stroke-linecap="round"/><ellipse cx="380" cy="100" rx="100" ry="22" fill="none" '
                f'stroke="#FFE680" stroke-width="14"/>',
         "badge": "HALO!", "title": "Selamat datang di Lumiray!",
         "body": "Teka-teki jebakan yang bikin mikir dua kali. Ketuk, geser, miringkan, dan goyangkan ponselmu untuk menemukan jawabannya."},
        {"name": "versi-baru", "top": "#6340C8", "bottom": "#C3A3FF", "accent": "#FF9436",
         "art": f'<rect x="280" y="110" width="200" height="330" rx="36" fill="{white}"/><rect x="300" y="150" width="160" '
                f'height="240" rx="16" fill="#EEF5FC"/><path d="M380 190 V330 M330 280 L380 330 L430 280" fill="none" '
                f'stroke="#40C463" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/><circle cx="380" '
                f'cy="415" r="12" fill="#D3E0EE"/>',
         "badge": "BARU", "title": "Versi baru sudah siap",
         "body": "Paket level baru, hadiah koin yang lebih besar, dan perbaikan kecil. Perbarui Lumiray sekarang juga!"},
        {"name": "game-lain", "top": "#D9650F", "bottom": "#FFC08A", "accent": BERRY_LIP,
         # The more-games row sits on this band (the page's icons are drawn over it).
         "art": f'<rect x="60" y="125" width="640" height="240" rx="60" fill="{white}" opacity="0.25"/>',
         "badge": "GAME", "title": "Game seru lainnya",
         "body": "Coba juga game buatan kami yang lain. Ketuk ikonnya di atas untuk membuka halaman tokonya."},
        {"name": "kirim-soal", "top": "#238A45", "bottom": "#8CE99A", "accent": "#FF5A6A",
         "art": f'<rect x="230" y="120" width="300" height="320" rx="40" fill="{white}"/><rect x="270" y="170" width="220" '
                f'height="22" rx="11" fill="#D3E0EE"/><rect x="270" y="220" width="180" height="22" rx="11" fill="#D3E0EE"/>'
                f'<rect x="270" y="270" width="200" height="22" rx="11" fill="#D3E0EE"/><circle cx="470" cy="380" r="70" '
                f'fill="#FFC52E"/><path d="M448 356 Q448 330 472 330 Q496 330 496 352 Q496 368 474 376 V392" fill="none" '
                f'stroke="{white}" stroke-width="14" stroke-linecap="round"/><circle cx="474" cy="414" r="8" fill="{white}"/>',
         "badge": "AYO!", "title": "Punya ide soal jebakan?",
         "body": "Kirim soal buatanmu lewat tombol \u201cKirim Soal\u201d di menu utama. Soal terbaik akan masuk ke paket berikutnya!"},
        {"name": "tantangan-waktu", "top": "#D0304A", "bottom": "#FF9AA5", "accent": "#56AEF8",
         "art": f'<circle cx="380" cy="290" r="160" fill="{white}"/><circle cx="380" cy="290" r="160" fill="none" '
                f'stroke="#D0304A" stroke-width="14"/><rect x="350" y="100" width="60" height="40" rx="12" fill="{white}"/>'
                f'<path d="M380 290 V190 M380 290 L450 330" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                f'<circle cx="380" cy="290" r="14" fill="{INK}"/>',
         "badge": "TIPS", "title": "Tantangan waktu",
         "body": "Selesaikan level sebanyak mungkin sebelum waktu habis. Tiap level bernilai 100 poin. Berani pecahkan rekormu?"},
    ]


def badge_text(accent):
    """The badge word reaches 4.5:1 (docs/style.md): Paper only on the Berry-lip chip, Ink on every other accent."""
    return "#FFFFFF" if accent == BERRY_LIP else INK


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    icons = repo / "server/content/more-game-server/icons"
    icons.mkdir(parents=True, exist_ok=True)
    for name, (light, face, lip, glyph) in glyphs().items():
        (icons / f"{name}.svg").write_text(icon(light, face, lip, glyph))
    art = repo / "tools/news-art/pages"
    art.mkdir(parents=True, exist_ok=True)
    layouts = []
    for p in pages():
        (art / f"{p['name']}.svg").write_text(page_background(p["top"], p["bottom"], p["accent"], p["art"]))
        layouts.append({"background": f"pages/{p['name']}.svg", "out": f"{p['name']}.png",
                     "texts": [
                         {"text": p["badge"], "x": 250, "y": 490, "w": 260, "h": 64, "size": 34, "bold": True,
                          "color": badge_text(p["accent"]), "align": "center"},
                         {"text": p["title"], "x": 100, "y": 590, "w": 560, "h": 150, "size": 56, "bold": True,
                          "color": INK, "align": "center"},
                         {"text": p["body"], "x": 100, "y": 760, "w": 560, "h": 220, "size": 36, "bold": False,
                          "color": "#3A4A66", "align": "center"},
                     ]})
    (repo / "tools/news-art/pages.json").write_text(json.dumps({"pages": layouts}, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
