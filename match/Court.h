#pragma once

// The court that every arena is built around (scene values of the match scene). World units; y is up, the
// court runs along z, and throws travel towards -z from the throw line near the back board.
//
//   z = backZ        back board, behind the thrower
//   z = throwLineZ   where a ball waits in hand (the bottom centre of the match camera's view)
//   z = 0            the middle: the computer throws the jack beyond it
//   z = endZ         the open far end: past it the floor stops and a ball falls out of bounds
//
// Side boards run along x = +-halfWidth. Throw ranges are fractions of fieldLeght from the throw line: the
// jack 0.5 to 0.9 (z 0 to -6.4), a ball 0.35 to 1.5 (z 2.4 to -16, past the far end at full power).
struct Court {
    static constexpr float fieldLeght = 16;
    static constexpr float halfWidth = 2;
    static constexpr float backZ = 10;
    static constexpr float throwLineZ = 8;
    static constexpr float endZ = -14;

    // A ball in hand waits with its centre on the aim plane, a little above the floor, so that it lands
    // (and starts turning) after it was launched.
    static constexpr float aimPlaneHeight = 0.5f;
    static constexpr float floorTop = 0.2f;
    static constexpr float floorThickness = 1;
    static constexpr float ballDiameter = 0.5f;
    static constexpr float jackDiameter = 0.3f;

    static constexpr float boardHeight = 0.35f;
    static constexpr float boardThickness = 0.2f;
    // Bounce of balls and boards; the floor does not bounce and nothing has surface friction, so the
    // balls' own rolling friction is the only one.
    static constexpr float ballBounciness = 0.6f;
    static constexpr float boardBounciness = 0.5f;

    // Below the floor beyond the far end: whatever falls off the court.
    static constexpr float outsideTop = 0;
    static constexpr float outsideBottom = -3;
    static constexpr float outsideLength = 40;
    static constexpr float outsideHalfWidth = 20;
    // The sea of the dock arena beyond the far end: a ball splashes at its surface and drowns when it
    // sinks out through its bottom (above -5, where the controller stops waiting for a ball).
    static constexpr float seaSurface = -0.3f;
};
