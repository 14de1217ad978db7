/*
 * Turns a rig's JSON document into parts, pictures and timed animations, and caches the outcome by
 * resource path. Load asks the cache, then finds and parses the file and passes the document to
 * FromJson, which runs Read under a guard. Read takes the parts first, links parents by name,
 * works out an update order and reads the animations last, because their timelines refer to parts
 * and pictures by index. Faults the checks foresee are added to an error list and reading goes on
 * where it can; an exception refuses the whole document. Where the rig states no picture size, it
 * is read from the image file.
 */
#include "platform/anim/skeleton_data.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/anim/index_of_name.h"
#include "platform/anim/load_cache.h"
#include "platform/core/ascii.h"
#include "platform/core/bounded_read.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace platform {

using nlohmann::json;

int RigPart::FindPicture(std::string_view n) const {
    return IndexOfName(pictures, n);
}

int RigData::FindPart(std::string_view n) const {
    return IndexOfName(parts, n);
}

// The exact pass comes first so that names differing only in case stay distinct: with "Idle" and
// "idle" both present, "idle" finds its own entry, while "IDLE" falls through to the first match
// ignoring case.
int RigData::FindAnimation(std::string_view n) const {
    const int exact = IndexOfName(animations, n);
    return exact >= 0 ? exact : IndexOfName(animations, n, EqualIgnoringCase);
}

// ---------------------------------------------------------------- picture sizes

namespace {

// A JSON number as a float. One that no float holds refuses the whole file: FromJson's
// guard turns the throw into one error line.
float Float(const json& j) {
    float f = 0;
    if (!JsonToFloat(j, f)) throw std::range_error("a number out of the range of a float");
    return f;
}


bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The end of a run of characters from `set` starting at `at` (at itself when there is none).
std::size_t Run(const std::string& s, std::size_t at, const char* set) {
    while (at < s.size() && std::strchr(set, s[at]) && s[at] != '\0') ++at;
    return at;
}

// From just past an attribute's name: spaces, '=', spaces, a quote, spaces; where the value
// starts, or npos. (A hand-written scan: a std::regex per call cost a rig of forty parts
// milliseconds at every level start.)
std::size_t ValueStart(const std::string& tag, std::size_t at) {
    at = Run(tag, at, " \t\n\r\f\v");
    if (at >= tag.size() || tag[at] != '=') return std::string::npos;
    at = Run(tag, at + 1, " \t\n\r\f\v");
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::string::npos;
    return Run(tag, at + 1, " \t\n\r\f\v");
}

// std::stof throws when the text does not begin with a number or the value does not fit; both
// become nullopt. Trailing characters are ignored, so "1.2.3" reads as 1.2.
std::optional<float> Number(const std::string& text) {
    try {
        return std::stof(text);
    } catch (...) {
        return std::nullopt;
    }
}

// A plain number attribute (width="120"), the name preceded by white space.
std::optional<float> Attribute(const std::string& tag, const char* name) {
    const std::size_t length = std::strlen(name);
    // The search starts at 1 because the loop looks at the character before the match.
    for (std::size_t at = tag.find(name, 1); at != std::string::npos; at = tag.find(name, at + 1)) {
        // Without this test "stroke-width" would be taken for "width".
        if (!IsSpace(tag[at - 1])) continue;
        const std::size_t value = ValueStart(tag, at + length);
        if (value == std::string::npos) continue;
        // Only digits and dots are collected, so "120px" reads as 120. A value that opens with
        // anything else, such as a minus sign, gives an empty run and the search moves on to the
        // next match.
        const std::size_t end = Run(tag, value, "0123456789.");
        if (end == value) continue;
        return Number(tag.substr(value, end - value));
    }
    return std::nullopt;
}

// The width and height of viewBox="x y width height" (commas or spaces between).
std::optional<Vec2> ViewBoxSize(const std::string& tag) {
    for (std::size_t at = tag.find("viewBox"); at != std::string::npos; at = tag.find("viewBox", at + 1)) {
        std::size_t i = ValueStart(tag, at + 7);
        if (i == std::string::npos) continue;
        std::string numbers[4];
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            // The first two numbers, the origin, may be negative; width and height may not. For
            // viewBox="-10 0 120 80" the four runs are -10, 0, 120 and 80, and the result is {120,
            // 80}.
            const std::size_t end = Run(tag, i, k < 2 ? "-0123456789." : "0123456789.");
            if (end == i) ok = false;
            numbers[k] = tag.substr(i, end - i);
            i = end;
            if (k < 3 && ok) {
                // A separator must follow each of the first three numbers. A number in exponent
                // form stops at its "e", finds no separator here and rejects this match.
                const std::size_t next = Run(tag, i, " \t\n\r\f\v,");
                if (next == i) ok = false;
                i = next;
            }
        }
        if (!ok) continue;
        auto w = Number(numbers[2]), h = Number(numbers[3]);
        if (!w || !h) return std::nullopt;
        return Vec2{*w, *h};
    }
    return std::nullopt;
}

}  // namespace

// Tells the format by the content rather than by the extension: a file that starts with the PNG
// signature is read as PNG, and anything else is searched for an svg tag. Gives nullopt when the
// file is missing, unreadable or states no usable size.
std::optional<Vec2> PictureSize(std::string_view spritePath) {
    auto file = Resources::Find(spritePath, {".svg", ".png"});
    if (file.empty()) return std::nullopt;
    auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    const std::string& b = *bytes;
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG has its 8-byte signature, then 8 bytes of length and type for the header chunk, then
    // width at offset 16 and height at 20, both big-endian. Hence at least 24 bytes are needed.
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0) {
        auto be32 = [&](std::size_t at) {
            // Each byte goes through unsigned char first: where char is signed, a byte above 127
            // would otherwise be sign-extended and overwrite the higher bytes. The bytes 0, 0, 1,
            // 0 give 256.
            return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 24) |
                   (static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 16) |
                   (static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 8) |
                   static_cast<unsigned>(static_cast<unsigned char>(b[at + 3]));
        };
        return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    }
    auto open = b.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = b.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    // Only the opening tag is kept, so the width or height of an element inside the picture cannot
    // be mistaken for the picture's own.
    std::string tag = b.substr(open, close - open);
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    // Both attributes must be present and positive; one alone is ignored and the viewBox decides.
    if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
    return ViewBoxSize(tag);
}

// ---------------------------------------------------------------- reading

namespace {

// Holds a reference to the caller's error list, so a Reader must not outlive that list.
struct Reader {
    std::string label;
    std::vector<std::string>& errors;
    void Error(const std::string& where, const std::string& what) {
        errors.push_back("Skeleton " + label + ": " + where + ": " + what);
    }
};

// A single number fills both components, so 2 gives {2, 2}. When the kind is wrong, out is left
// untouched, which lets callers keep the default they passed in.
bool ReadPair(const json& j, Vec2& out) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = {Float(j[0]), Float(j[1])};
        return true;
    }
    if (j.is_number()) {
        out = {Float(j), Float(j)};
        return true;
    }
    return false;
}

// Cuts the extension only when the last dot comes after the last slash: "img/arm.png" becomes
// "img/arm", but "v1.2/arm" stays whole. PictureSize needs the bare path, since it supplies the
// extensions to try itself.
std::string Stem(const std::string& file) {
    auto dot = file.rfind('.');
    auto slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
    return file.substr(0, dot);
}

// A picture's resource path: relative to the rig's folder, or from the assets folder when
// it starts with "/" (pictures shared with the rest of the game).
std::string Join(std::string_view folder, const std::string& file) {
    // With the folder "Rigs/Cat", "arm.png" becomes "Rigs/Cat/arm" and "/Shared/hat.png" becomes
    // "Shared/hat".
    if (!file.empty() && file[0] == '/') return Stem(file.substr(1));
    if (folder.empty()) return Stem(file);
    return std::string(folder) + "/" + Stem(file);
}

// Fills in a part whose name is already set. The pictures are read before "picture" because that
// member is turned into an index into them. The parent is handed back as a name, since it may be
// declared further down the list.
void ReadPart(Reader& r, const json& p, std::string_view folder, RigPart& part,
              std::string& parentName) {
    std::string at = "part \"" + part.name + "\"";
    const json pics = p.value("pictures", json());
    if (pics.is_object()) {
        for (const auto& [name, file] : pics.items()) {
            if (!file.is_string()) {
                r.Error(at, "picture \"" + name + "\" must be a file name");
                continue;
            }
            part.pictures.push_back({name, Join(folder, file.get<std::string>()), {}});
        }
    }
    const json pic = p.value("picture", json());
    if (pic.is_string()) {
        part.picture = part.FindPicture(pic.get<std::string>());
        // Without a "pictures" object the string is itself a file: "arm.png" yields one picture
        // named "arm" at index 0. With such an object the string has to be one of its names.
        if (part.picture < 0 && !pics.is_object()) {
            // A single picture given by its file.
            part.pictures.push_back({Stem(pic.get<std::string>()), Join(folder, pic.get<std::string>()), {}});
            part.picture = 0;
        } else if (part.picture < 0) {
            r.Error(at, "picture \"" + pic.get<std::string>() + "\" is not among its pictures");
        }
    }
    // With no picture named, the first one is shown. The JSON object iterates in key order, so
    // that is the first by name, not the first as written. A name that was given but not found
    // does not fall back to it.
    if (part.picture < 0 && !part.pictures.empty() && !pic.is_string()) part.picture = 0;
    Vec2 explicitSize;
    // A readable "size" applies to all pictures of the part and spares opening their files;
    // otherwise they are measured one by one.
    const bool hasSize = p.contains("size") && ReadPair(p["size"], explicitSize);
    for (auto& rp : part.pictures) {
        if (hasSize) {
            rp.size = explicitSize;
        } else if (auto s = PictureSize(rp.sprite)) {
            rp.size = *s;
        } else {
            // The picture stays in the list even so, which keeps the indices of the others and of
            // the timelines unchanged.
            r.Error(at, "picture \"" + rp.sprite + "\" not found or its size unknown");
        }
    }
    // Each lookup follows a contains check because operator[] on a const json must not be given a
    // missing key. A failed read leaves the part's default in place.
    if (p.contains("pivot") && !ReadPair(p["pivot"], part.pivot)) r.Error(at, "\"pivot\" must be [x, y]");
    if (p.contains("position") && !ReadPair(p["position"], part.position)) r.Error(at, "\"position\" must be [x, y]");
    if (p.contains("scale") && !ReadPair(p["scale"], part.scale)) r.Error(at, "\"scale\" must be [x, y] or a number");
    if (p.contains("rotation")) {
        if (p["rotation"].is_number()) part.rotation = Float(p["rotation"]);
        else r.Error(at, "\"rotation\" must be a number");
    }
    if (p.contains("alpha")) {
        if (p["alpha"].is_number()) part.alpha = std::clamp(Float(p["alpha"]), 0.f, 1.f);
        else r.Error(at, "\"alpha\" must be a number");
    }
    if (p.contains("parent") && p["parent"].is_string()) parentName = p["parent"].get<std::string>();
}

// Reads the keys of one property of one part into its timelines.
void ReadTimeline(Reader& r, const std::string& at, const std::string& prop, const json& keys, const RigPart& part,
                  int partIndex, RigAnimation& anim) {
    if (!keys.is_array()) {
        r.Error(at, "\"" + prop + "\" must be a list of keys");
        return;
    }
    // Picture keys hold an index instead of a number to blend, so they get a timeline type of
    // their own with neither curve nor ease.
    if (prop == "picture") {
        RigPictureTimeline tl;
        tl.part = partIndex;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const json& k = keys[i];
            if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("name") || !k["name"].is_string()) {
                r.Error(at + " picture key " + std::to_string(i), "needs \"t\" and \"name\"");
                continue;
            }
            int pic = part.FindPicture(k["name"].get<std::string>());
            if (pic < 0) {
                r.Error(at + " picture key " + std::to_string(i), "no picture \"" + k["name"].get<std::string>() + "\"");
                continue;
            }
            tl.keys.push_back({Float(k["t"]), pic});
        }
        // The sort is stable, so keys at the same time keep their written order.
        std::stable_sort(tl.keys.begin(), tl.keys.end(), [](const RigPictureKey& a, const RigPictureKey& b) { return a.t < b.t; });
        // An empty timeline must not be stored: Read calls keys.back() on each picture timeline
        // when it works out the duration.
        if (!tl.keys.empty()) anim.pictures.push_back(std::move(tl));
        return;
    }
    // How a key's value is found for one channel: field is the member tried first, alt the one
    // tried next, and fallback the value used when neither is a number.
    struct Chan {
        RigChannel channel;
        const char* field;
        const char* alt;
        float fallback;
    };
    std::vector<Chan> chans;
    if (prop == "move" || prop == "translate") chans = {{RigChannel::MoveX, "x", "x", 0}, {RigChannel::MoveY, "y", "y", 0}};
    else if (prop == "rotate" || prop == "rotation") chans = {{RigChannel::Rotate, "deg", "v", 0}};
    else if (prop == "scale") chans = {{RigChannel::ScaleX, "x", "v", 1}, {RigChannel::ScaleY, "y", "v", 1}};
    else if (prop == "alpha") chans = {{RigChannel::Alpha, "a", "v", 1}};
    else {
        r.Error(at, "unknown property \"" + prop + "\" (move, rotate, scale, alpha, picture)");
        return;
    }
    std::vector<RigTimeline> out(chans.size());
    for (std::size_t c = 0; c < chans.size(); ++c) out[c].part = partIndex, out[c].channel = chans[c].channel;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json& k = keys[i];
        std::string kat = at + " " + prop + " key " + std::to_string(i);
        // The order of the tests matters: the time is converted only once it is known to exist and
        // to be a number.
        if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || Float(k["t"]) < 0) {
            r.Error(kat, "needs a time \"t\" of 0 or more");
            continue;
        }
        CurveKey key;
        key.t = Float(k["t"]);
        if (k.contains("ease")) {
            // ParseEaseName reports a step key through this flag. An unknown or non-text ease
            // leaves the key at CurveKey's defaults, linear and not stepped, and the key is still
            // used.
            bool step = false;
            auto e = k["ease"].is_string() ? ParseEaseName(k["ease"].get<std::string>(), step) : std::nullopt;
            if (!e) r.Error(kat, "unknown ease (linear used)");
            else key.ease = *e, key.step = step;
        }
        // One key feeds all channels of the property, so these share their times. For scale, {"t":
        // 1, "v": 2} sets both axes to 2, while {"t": 1, "x": 2} sets x to 2 and y to its fallback
        // 1.
        for (std::size_t c = 0; c < chans.size(); ++c) {
            float v = chans[c].fallback;
            if (k.contains(chans[c].field) && k[chans[c].field].is_number()) v = Float(k[chans[c].field]);
            else if (k.contains(chans[c].alt) && k[chans[c].alt].is_number()) v = Float(k[chans[c].alt]);
            key.v = v;
            out[c].curve.keys.push_back(key);
        }
    }
    for (auto& tl : out) {
        if (tl.curve.empty()) continue;
        // Curve::endTime takes the last key as the latest, so the keys have to be in order before
        // Read derives the duration.
        tl.curve.Sort();
        anim.timelines.push_back(std::move(tl));
    }
}

}  // namespace

// Catches what Read does not check for itself. For example, a "loop" holding text makes the JSON
// library throw, and the caller gets null plus one more error line after those already collected.
std::shared_ptr<RigData> RigData::FromJson(const json& doc, std::string_view label, std::string_view folder,
                                           std::vector<std::string>& errors) {
    try {
        return Read(doc, label, folder, errors);
    } catch (const std::exception& e) {
        // A member of a kind no check expected: the file is refused, never half-read.
        errors.push_back("Skeleton " + std::string(label) + ": unreadable (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<RigData> RigData::Read(const json& doc, std::string_view label, std::string_view folder,
                                       std::vector<std::string>& errors) {
    Reader r{std::string(label), errors};
    // "bones" is accepted in place of "parts", which wins when both are present. The is_object
    // test comes first because value() throws on any other kind.
    const json parts = doc.is_object() ? doc.value("parts", doc.value("bones", json())) : json();
    if (!parts.is_array()) {
        r.Error("document", "needs a list of \"parts\"");
        return nullptr;
    }
    auto rig = std::make_shared<RigData>();
    rig->path = std::string(label);
    // Runs parallel to rig->parts: a name is added only together with its part, so a skipped entry
    // leaves no gap and index i means the same part in both.
    std::vector<std::string> parents;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const json& p = parts[i];
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
            r.Error("part " + std::to_string(i), "needs a \"name\"");
            continue;
        }
        RigPart part;
        part.name = p["name"].get<std::string>();
        // The first declaration wins. Lookups by name return the first match, so a second part of
        // that name could not be reached.
        if (rig->FindPart(part.name) >= 0) {
            r.Error("part \"" + part.name + "\"", "is declared twice");
            continue;
        }
        std::string parent;
        ReadPart(r, p, folder, part, parent);
        rig->parts.push_back(std::move(part));
        parents.push_back(parent);
    }
    // Parents are linked in a second pass, when all parts are known, so a child may be listed
    // before its parent. A part naming itself is reported like an unknown parent.
    for (std::size_t i = 0; i < rig->parts.size(); ++i) {
        if (parents[i].empty()) continue;
        int p = rig->FindPart(parents[i]);
        if (p < 0 || p == static_cast<int>(i)) r.Error("part \"" + rig->parts[i].name + "\"", "no parent \"" + parents[i] + "\"");
        else rig->parts[i].parent = p;
    }
    // Parents before children; a cycle is broken by making its part a root.
    std::vector<int> state(rig->parts.size(), 0);  // 0 new, 1 visiting, 2 done
    // Visits a part's parent before adding the part itself. If part 0 has parent 1 and part 1 is a
    // root, visit(0) goes to 1 first and updateOrder becomes 1, 0. The recursion goes as deep as
    // the chain of parents is long.
    std::function<void(int)> visit = [&](int i) {
        if (state[i] == 2) return;
        state[i] = 1;
        int p = rig->parts[i].parent;
        if (p >= 0) {
            // Meeting a part still being visited means the chain has come back on itself. With 0
            // under 1 and 1 under 0, the visit from 0 reaches 1, finds 0 open and makes 1 the
            // root, so the order is again 1, 0.
            if (state[p] == 1) {
                r.Error("part \"" + rig->parts[i].name + "\"", "its parents form a loop");
                rig->parts[i].parent = -1;
            } else {
                visit(p);
            }
        }
        state[i] = 2;
        rig->updateOrder.push_back(i);
    };
    for (std::size_t i = 0; i < rig->parts.size(); ++i) visit(static_cast<int>(i));

    json anims = doc.value("animations", json::object());
    if (!anims.is_object()) {
        r.Error("animations", "must be an object of named animations");
        // The wrong kind costs only the animations; the rig with its parts is still returned.
        anims = json::object();
    }
    for (const auto& [name, a] : anims.items()) {
        std::string at = "animation \"" + name + "\"";
        if (!a.is_object()) {
            r.Error(at, "must be an object");
            continue;
        }
        RigAnimation anim;
        anim.name = name;
        anim.loop = a.value("loop", false);
        const json partKeys = a.value("parts", a.value("bones", json::object()));
        for (const auto& [partName, props] : partKeys.items()) {
            int pi = rig->FindPart(partName);
            if (pi < 0) {
                r.Error(at, "no part \"" + partName + "\"");
                continue;
            }
            if (!props.is_object()) continue;
            for (const auto& [prop, keys] : props.items())
                ReadTimeline(r, at + " part \"" + partName + "\"", prop, keys, rig->parts[pi], pi, anim);
        }
        for (const auto& e : a.value("events", json::array())) {
            if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("name") || !e["name"].is_string()) {
                r.Error(at, "an event needs \"t\" and \"name\"");
                continue;
            }
            anim.events.push_back({Float(e["t"]), e["name"].get<std::string>()});
        }
        // Events at the same time keep the order in which they were written.
        std::stable_sort(anim.events.begin(), anim.events.end(), [](const RigEvent& x, const RigEvent& y) { return x.t < y.t; });
        // Without an explicit duration the animation lasts until its latest key or event: with the
        // last key at 1.2 and an event at 1.5 it is 1.5. An animation with neither gets 0.
        float end = 0;
        for (const auto& tl : anim.timelines) end = std::max(end, tl.curve.endTime());
        for (const auto& tl : anim.pictures) end = std::max(end, tl.keys.back().t);
        for (const auto& e : anim.events) end = std::max(end, e.t);
        anim.duration = end;
        // An explicit duration replaces the derived one even when it is shorter than the last key.
        // A negative or non-numeric one is reported and the derived value stays.
        if (a.contains("duration")) {
            if (a["duration"].is_number() && Float(a["duration"]) >= 0) anim.duration = Float(a["duration"]);
            else r.Error(at, "\"duration\" must be a number of seconds");
        }
        rig->animations.push_back(std::move(anim));
    }
    return rig;
}

namespace {
LoadCache<RigData> g_rigs;
}  // namespace

std::shared_ptr<const RigData> RigData::Load(std::string_view resourcePath) {
    // A cached null is a remembered failure and is returned without another try. The lock is not
    // held between Find and Store, so two threads may load the same path at once; the later Store
    // then replaces the earlier entry.
    if (auto cached = g_rigs.Find(resourcePath)) return *cached;
    std::shared_ptr<const RigData> result;
    auto file = Resources::Find(resourcePath, {".rig.json", ".anim.json", ".json"});
    auto text = file.empty() ? std::nullopt : ReadFile(file);
    if (!text) {
        Log::Error("Skeleton " + std::string(resourcePath) + ": file not found");
    } else {
        std::string error;
        auto doc = ParseJson(*text, file.string(), error);
        if (!doc) {
            Log::Error("Skeleton " + std::string(resourcePath) + ": " + error);
        } else {
            std::string folder(resourcePath);
            auto slash = folder.rfind('/');
            // Picture files are resolved against the rig's own folder: "Rigs/Cat/cat" gives
            // "Rigs/Cat", and a path without a slash gives an empty folder.
            folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
            std::vector<std::string> errors;
            result = FromJson(*doc, resourcePath, folder, errors);
            // The list can hold entries even when a rig came back, since faulty items are skipped
            // and the rest is kept.
            for (const auto& e : errors) Log::Error(e);
        }
    }
    g_rigs.Store(resourcePath, result);
    return result;
}

// Rigs still held elsewhere live on through their shared pointers; the next Load of the same path
// reads the file again and makes a separate object.
void RigData::ClearCache() {
    g_rigs.Clear();
}

}  // namespace platform
