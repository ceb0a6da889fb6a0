#include "common/kinematics.h"

#include <algorithm>

namespace kin {

using num::F;

void DirectionDraw::Aim(float angle1, float u, Degrees how) {
    DirAngle1 = angle1;
    if (DirAngle1 > 90) {
        DirLo = F(double(DirAngle1) - 90.0);
        DirHi = F(270.0 - double(DirAngle1));
    } else {
        DirLo = F(90.0 - double(DirAngle1));
        DirHi = F(double(DirAngle1) + 90.0);
    }
    DirAngle2 = F(DirLo + (double(DirHi) - DirLo) * u);
    DirCos1 = F(std::cos(Radians(DirAngle1, how)));
    DirCos2 = F(std::cos(Radians(DirAngle2, how)));
    const float rest = F(1.0 - double(DirCos1) * DirCos1 - double(DirCos2) * DirCos2);
    DirCos3 = rest > 0 ? F(std::sqrt(double(rest))) : 1.0f;
}

Vec3f DirectionDraw::Velocity(double length, int p) const {
    const float cosines[3] = {DirCos1, DirCos2, DirCos3};
    const int* o = kAxisOrder[std::clamp(p, 1, 6) - 1];
    return {F(length * cosines[o[0]]), F(length * cosines[o[1]]), F(length * cosines[o[2]])};
}

}  // namespace kin
