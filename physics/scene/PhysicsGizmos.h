#pragma once
#include <vector>

#include "engine/core/Math.h"

// The debug drawing of the physics scene components and test benches: lines and wire spheres in a current
// colour. Nothing is drawn unless a recorder listens; tests read what was drawn and a display can draw it.
class PhysicsGizmos {
public:
    struct Line {
        engine::Vector3 from;
        engine::Vector3 to;
        engine::Color color;
    };
    struct Sphere {
        engine::Vector3 center;
        float radius = 0;
        engine::Color color;
    };

    // Collects every line and sphere drawn while it lives. Recorders nest; the innermost one collects.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;

        std::vector<Line> lines;
        std::vector<Sphere> spheres;

        void Clear() {
            lines.clear();
            spheres.clear();
        }

    private:
        Recorder* previous_ = nullptr;
    };

    static engine::Color color();
    static void SetColor(engine::Color color);
    static void DrawLine(engine::Vector3 from, engine::Vector3 to);
    static void DrawWireSphere(engine::Vector3 center, float radius);
};
