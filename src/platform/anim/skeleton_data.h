// Rig data of the skeletal view (docs/animation-format.md): parts as a tree, each a picture
// with a pivot, and animations of per-part keyframes (move, rotate, scale, alpha, picture
// swap) with a loop flag and named events. Loaded once per path and shared.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/curve.h"
#include "platform/core/math.h"

namespace platform {

struct RigPicture {
    std::string name;
    std::string sprite;  // resource path without extension ("Mascot/lumiray-part-body")
    Vec2 size;           // pixels
};

struct RigPart {
    std::string name;
    int parent = -1;
    std::vector<RigPicture> pictures;
    int picture = -1;     // shown in the setup pose
    Vec2 pivot;           // pixels from the picture's top-left corner, y down
    Vec2 position;        // of the pivot, from the parent's pivot (or the rig origin), y up
    float rotation = 0;   // degrees, counter-clockwise
    Vec2 scale{1, 1};
    float alpha = 1;
    int FindPicture(std::string_view name) const;
};

enum class RigChannel { MoveX, MoveY, Rotate, ScaleX, ScaleY, Alpha };

struct RigTimeline {
    int part = -1;
    RigChannel channel = RigChannel::MoveX;
    Curve curve;  // move and rotate add to the setup pose, scale multiplies it, alpha replaces it
};

struct RigPictureKey {
    float t = 0;
    int picture = -1;
};

struct RigPictureTimeline {
    int part = -1;
    std::vector<RigPictureKey> keys;  // sorted; each holds until the next
};

struct RigEvent {
    float t = 0;
    std::string name;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    bool loop = false;  // the file's default; SetAnimation says for itself
    std::vector<RigTimeline> timelines;
    std::vector<RigPictureTimeline> pictures;
    std::vector<RigEvent> events;  // sorted by time
};

struct RigData {
    std::string path;
    std::vector<RigPart> parts;    // in drawing order (later on top)
    std::vector<int> updateOrder;  // parents before children
    std::vector<RigAnimation> animations;

    int FindPart(std::string_view name) const;
    // Exact name first, then ignoring case.
    int FindAnimation(std::string_view name) const;

    // folder: resource folder of the pictures ("Mascot"). Problems go to errors; the faulty
    // item is skipped. Null only when the document is not a rig.
    static std::shared_ptr<RigData> FromJson(const nlohmann::json& doc, std::string_view label, std::string_view folder,
                                             std::vector<std::string>& errors);
    // "Mascot/lumiray" → Mascot/lumiray.rig.json, else lumiray.anim.json, else lumiray.json.
    static std::shared_ptr<const RigData> Load(std::string_view resourcePath);
    // FromJson without its guard against members of an unexpected kind.
    static std::shared_ptr<RigData> Read(const nlohmann::json& doc, std::string_view label, std::string_view folder,
                                         std::vector<std::string>& errors);
    static void ClearCache();
};

// Pixel size of a picture file (SVG width/height or viewBox, PNG header); nullopt if unknown.
std::optional<Vec2> PictureSize(std::string_view spritePath);

}  // namespace platform
