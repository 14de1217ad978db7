#pragma once

namespace Orvex::Lumiray {

// The news feed, the more-games list, the question form and their paging view.
void RegisterOnlineTypes();

}  // namespace Orvex::Lumiray
