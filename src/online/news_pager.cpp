/*
 * Keeps one page of a list active and brings dots and arrows into line with it. Next and Previous
 * only move _current within its range; Apply does all the drawing. OnFrame compares the page count
 * and index with those last drawn and calls Apply again when pages were added or removed.
 */
#include "online/news_pager.h"

#include "platform/core/node.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace Orvex::Lumiray {

void NewsPager::Next() {
    if (pages && _current + 1 < static_cast<int>(pages->childCount())) ++_current;
    Apply();
}

void NewsPager::Previous() {
    if (_current > 0) --_current;
    Apply();
}

void NewsPager::OnFrame() {
    // Pages arrive when the viewer has built them; redraw only on a change.
    if (pages && (pages->childCount() != _shownCount || _current != _shownCurrent)) Apply();
}

void NewsPager::Apply() {
    if (!pages) return;
    const int count = static_cast<int>(pages->childCount());
    // Pages may have gone since the last call: index 4 with 3 pages becomes 2. With no pages the
    // upper bound is held at 0, since std::clamp needs low <= high.
    _current = std::clamp(_current, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) pages->child(static_cast<std::size_t>(i))->SetActive(i == _current);
    if (indicators) {
        // The first child is the hidden indicator template; the copies follow it.
        int index = 0;
        for (const auto& dot : indicators->children()) {
            // Only active dots advance index, so the first active dot stands for page 0.
            if (!dot->activeSelf()) continue;
            if (auto* image = dot->GetComponent<platform::Image>())
                image->SetSprite(index == _current ? onSprite.path : offSprite.path);
            ++index;
        }
    }
    if (previousButton) previousButton->SetActive(_current > 0);
    if (nextButton) nextButton->SetActive(_current + 1 < count);
    // Remembered for OnFrame; the initial values of -1 match no real state, so the first frame
    // with pages set draws.
    _shownCount = static_cast<std::size_t>(count);
    _shownCurrent = _current;
}

void NewsPager::Register(platform::TypeRegistry& r) {
    r.Type<NewsPager>("NewsPager")
        .Field("pages", &NewsPager::pages)
        .Field("indicators", &NewsPager::indicators)
        .Field("previousButton", &NewsPager::previousButton)
        .Field("nextButton", &NewsPager::nextButton)
        .Field("onSprite", &NewsPager::onSprite)
        .Field("offSprite", &NewsPager::offSprite)
        .Operation("Next", &NewsPager::Next)
        .Operation("Previous", &NewsPager::Previous);
}

}  // namespace Orvex::Lumiray
