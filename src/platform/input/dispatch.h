// How pointer-like events find their handlers: the nearest node up the parent chain that holds
// an active handler of a kind, and a call to every such handler on one node (stopping if a
// handler destroys the node). Shared by the input module and the pieces that press keys as a
// finger would.
#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/node.h"

namespace platform {

template <typename H>
Node* NearestHandler(Node* from) {
    for (Node* n = from; n && !n->isInvisibleRoot(); n = n->parent())
        for (auto& c : n->components())
            if (c->isActiveAndEnabled() && !c->isDestroying() && dynamic_cast<H*>(c.get())) return n;
    return nullptr;
}

template <typename H, typename F>
void Send(Node* n, F&& call) {
    if (!n || !n->activeInHierarchy()) return;
    std::vector<H*> handlers;
    for (auto& c : n->components())
        if (c->isActiveAndEnabled() && !c->isDestroying())
            if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
    Handle<Node> guard(n);
    for (H* h : handlers) {
        if (!guard) return;
        call(*h);
    }
}

}  // namespace platform
