#pragma once

class RandomEx {
public:
    // -1 or 1 with equal chance.
    static int Sign();
};
