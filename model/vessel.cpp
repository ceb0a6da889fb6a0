// The glass vessel in pseudo-perspective: the empty upper part and the liquid
// column, each two ellipses joined by side lines and filled by flood fill.
#include <cmath>

#include "common/canvas.h"
#include "common/kinematics.h"
#include "common/numbers.h"
#include "model/world.h"

using num::kPi;

namespace {

// One flood fill of the drawing: the colour under the seed is the surface
// that takes the fill colour.
void fillAt(ModelCommon& Frm, Canvas& Caixa, double x, double y, Rgb fill) {
    Frm.SeedXTw = num::F(x);
    Frm.SeedYTw = num::F(y);
    const Rgb surface = Caixa.pixelAt(Frm.SeedXTw, Frm.SeedYTw);
    const int px = Caixa.toPxX(Frm.SeedXTw);
    const int py = Caixa.toPxY(Frm.SeedYTw);
    Frm.SeedX = static_cast<float>(px);
    Frm.SeedY = static_cast<float>(py);
    Caixa.setFillColor(fill);
    Frm.FillResult = Caixa.floodFill(px, py, surface);
}

}  // namespace

void CCilindro::Cilindro(ModelCommon& Frm, Canvas& Caixa, float Lx, float Ly, float Ix, float Iy,
                         float pr, int16_t Lext, int16_t Lint, float Control_Linea, int16_t r11,
                         int16_t r12, int16_t r13, int16_t r21, int16_t r22, int16_t r23,
                         int16_t r31, int16_t r32, int16_t r33, int16_t r41, int16_t r42,
                         int16_t r43, int16_t r51, int16_t r52, int16_t r53, int16_t r61,
                         int16_t r62, int16_t r63) {
    const double cx = Ix + Lx / 2.0;
    const double rx = Lx / 2.0;
    const double ry = Lx / 2.0 * pr;
    const double bottom = double(Iy) + Ly;

    // 1-2. The top ellipse, filled with the fill colour left by the last fill.
    Caixa.setFillSolid(true);
    Caixa.setLineWidth(Lext);
    Caixa.ellipse(cx, Iy, rx, ry, rgb(r11, r12, r13));

    // 3-4. The bottom ellipse: its front (lower) half at the outer width, its
    // back half at the inner one.
    const Rgb bottomLine = rgb(r21, r22, r23);
    Caixa.arc(cx, bottom, rx, ry, kPi, 0, bottomLine);
    Caixa.setLineWidth(Lint);
    Caixa.arc(cx, bottom, rx, ry, 0, kPi, bottomLine);

    // 5. The side lines.
    Caixa.setLineWidth(Lext);
    const double lineTop = (1.0 - Control_Linea) * Iy;
    const Rgb side = rgb(r31, r32, r33);
    Caixa.line(Ix, lineTop, Ix, bottom, side);
    Caixa.line(double(Ix) + Lx, lineTop, double(Ix) + Lx, bottom, side);

    // 6. The fills: top ellipse, bottom ellipse, side region.
    fillAt(Frm, Caixa, cx, Iy, rgb(r41, r42, r43));
    fillAt(Frm, Caixa, cx, bottom, rgb(r51, r52, r53));
    fillAt(Frm, Caixa, Ix + 0.1 * Lx, Iy + 0.5 * Ly, rgb(r61, r62, r63));
}

void World::DrawVessel() {
    // The picture's background is the box's.
    const Rgb back = rgb(BackR, BackG, BackB);
    scene.picture.clear(back);

    VesselDepth = VesselWidth;
    DepthFactor = num::F(TempFactor / 10.0 + 0.05);
    PerspX = num::F(double(VesselWidth) * DepthFactor);
    PerspY = PerspX;
    // √(2·PerspX²), as PerspY is PerspX.
    PerspLen = kin::ShiftLength(PerspX, PerspY);
    PerspAngle = kin::ShiftAngle(PerspX, PerspY);

    Radius = num::F(VesselWidth / 2.0);
    BoxWidth = num::F(double(PerspX) + VesselWidth + 40.0 * MarginUnit);

    scene.picture.resize(BoxWidth, BoxHeight);
    scene.picture.clear(back);

    Vessel.Cilindro(*this, scene.picture, num::F(VesselWidth * 1.02), HeadSpace,
                    num::F(14.0 * MarginUnit + PerspX / 2.0), num::F(PerspY / 2.0 + VesselTopY),
                    num::F(PerspX * 1.03 / VesselWidth), 2, 1, 0,  //
                    150, 0, 255,                                   // rim
                    SurfaceR, SurfaceG, SurfaceB,                  // surface
                    150, 0, 255,                                   // sides
                    BackR, BackG, BackB,                           // inside the rim
                    LiquidR, LiquidG, LiquidB,                     // the surface
                    BackR, BackG, BackB);                          // empty part
    DrawLiquidPiece();
}

void World::DrawLiquidPiece() {
    Liquid.Cilindro(*this, scene.picture, num::F(VesselWidth * 1.02), num::F(LiquidHeight * 1.01),
                    num::F(14.0 * MarginUnit + PerspX / 2.0),
                    num::F(double(VesselTopY) + HeadSpace + PerspY / 2.0),
                    num::F(PerspX * 1.03 / VesselWidth), 2, 1, 0.1f,  //
                    SurfaceR, SurfaceG, SurfaceB,                     // surface
                    150, 0, 255,                                      // base
                    150, 0, 255,                                      // sides
                    LiquidR, LiquidG, LiquidB,                        // the surface
                    LiquidR, LiquidG, LiquidB,                        // the base
                    LiquidR, LiquidG, LiquidB);                       // the column
}

void World::RedrawLiquid() {
    Liquid = CCilindro();
    // Everything the liquid piece is drawn from besides the picture itself.
    liquidCycle.run(scene.picture,
                    {VesselWidth, LiquidHeight, MarginUnit, PerspX, PerspY, VesselTopY, HeadSpace,
                     double(SurfaceR), double(SurfaceG), double(SurfaceB), double(LiquidR),
                     double(LiquidG), double(LiquidB)},
                    [this] { DrawLiquidPiece(); });
}
