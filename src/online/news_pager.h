// NewsPager: the news panel's paging view. Of the pages under `pages` it shows one at a time
// and marks its indicator (the children of `indicators`) with `onSprite`; Next and Previous
// (the panel's arrow buttons) turn the page, and the arrows hide at either end.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class Node;
}

namespace Orvex::Lumiray {

class NewsPager : public platform::Component {
public:
    platform::Handle<platform::Node> pages;
    platform::Handle<platform::Node> indicators;
    platform::Handle<platform::Node> previousButton;
    platform::Handle<platform::Node> nextButton;
    platform::SpritePath onSprite;
    platform::SpritePath offSprite;

    void Next();
    void Previous();
    int current() const { return _current; }

    void OnFrame() override;
    static void Register(platform::TypeRegistry& r);

private:
    void Apply();
    int _current = 0;
    std::size_t _shownCount = static_cast<std::size_t>(-1);
    int _shownCurrent = -1;
};

}  // namespace Orvex::Lumiray
