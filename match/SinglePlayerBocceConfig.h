#pragma once
#include <vector>

// The preset ball looks of computer opponents: for each preset, the look of every ball part.
class SinglePlayerBocceConfig {
public:
    struct BoccePartInfo {
        int lookIndex = 0;
        int type = 0;  // the ball part
        bool operator==(const BoccePartInfo&) const = default;
    };
    struct SingleplayerBocce {
        std::vector<BoccePartInfo> parts;
    };

    std::vector<SingleplayerBocce> bocce;
};
