// Header-only steps of scenario tests on a headless game: find a node by its path, tap it,
// press the back key, read a shown text. Each step runs the frames a player's action takes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace platform::testing {

// The node at path; a test failure (and null) when there is none.
inline Node* FindNode(Engine& engine, const std::string& path) {
    Node* n = engine.FindNode(path);
    EXPECT_NE(n, nullptr) << path;
    return n;
}

inline bool IsActive(Engine& engine, const std::string& path) {
    Node* n = engine.FindNode(path);
    return n && n->activeInHierarchy();
}

// Pointer down and up at the node's centre, one frame each.
inline void TapNode(HeadlessHost& host, const std::string& path) {
    Node* n = FindNode(host.engine(), path);
    if (!n) return;
    const Vec2 at = n->worldCenter();
    Input::FeedPointerDown(at);
    host.Frame();
    Input::FeedPointerUp(at);
    host.Frame();
}

// The back key down for one frame and up for the next.
inline void PressBack(HeadlessHost& host) {
    Input::FeedBack(true);
    host.Frame();
    Input::FeedBack(false);
    host.Frame();
}

// The text of the node's Text component, or "<no text>".
inline std::string ShownTextAt(Engine& engine, const std::string& path) {
    Node* n = FindNode(engine, path);
    auto* t = n ? n->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<no text>";
}

}  // namespace platform::testing
