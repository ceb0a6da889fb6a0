// The model's core on this machine, driven as the browser edition's page
// drives it, writing Caja's picture, circles and composed pixels in the page's
// dump format, so that the browser tests can compare the WebAssembly build's
// scene with the native one byte for byte.
//   tulvenes_scene_dump OUT SEED CLOCK WIDTH_PX HEIGHT_PX [menu ITEM | scroll N | ticks N]...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/compositor.h"
#include "common/platform.h"
#include "common/random.h"
#include "common/twips.h"
#include "model/tulvenes.h"
#include "web/circles.h"

namespace {

/// A port whose clock stands still until a tick moves it, with nothing
/// outside: the scene depends only on its seed, its clock and its steps.
class StillPlatform : public Platform {
  public:
    double now = 0, sinceStart = 10;
    double timeOfDay() override { return now; }
    double elapsed() override { return sinceStart; }
    unsigned long long seedSource() override { return 0; }
    std::string currentDirectory() override { return ""; }
    void openDocument(const std::string&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void clipboardClear() override {}
    void clipboardSetText(const std::string&) override {}
    std::string clipboardText() override { return ""; }
    void messageBox(const std::string&, const std::string&) override {}
    std::unique_ptr<WordProcessor> createWordProcessor() override { return nullptr; }
    bool startProgram(const std::string&, std::string&) override { return false; }
    std::optional<Image> loadPicture(const std::string&) override { return std::nullopt; }
    std::optional<std::string> readCalibration() override { return std::nullopt; }
    bool writeCalibration(const std::string&) override { return false; }
    bool deleteCalibration() override { return false; }
    bool deleteFile(const std::string&) override { return false; }
    void endProgram() override {}
};

void put32(std::string& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xffu);
}
void putFloat(std::string& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    put32(out, v);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s OUT SEED CLOCK WIDTH_PX HEIGHT_PX [menu ITEM | scroll N | "
                     "ticks N]...\n",
                     argv[0]);
        return 2;
    }
    StillPlatform port;
    port.now = std::atof(argv[3]);
    Random rnd;
    rnd.seed(std::strtoull(argv[2], nullptr, 10));
    Tulvenes core(port, rnd);
    // What the page does at its start, at a device pixel ratio of 1.
    core.Start({std::atof(argv[4]) * kTwipsPerPixel, std::atof(argv[5]) * kTwipsPerPixel, 1});
    for (int i = 6; i + 1 < argc; i += 2) {
        const std::string step = argv[i], arg = argv[i + 1];
        if (step == "menu") {
            core.dispatch(FormEvent::Menu, arg);
        } else if (step == "scroll") {
            FormEventArgs a;
            a.value = std::atoi(arg.c_str());
            core.dispatch(FormEvent::Change, "VScrollTemp", a);
        } else if (step == "ticks") {
            for (int k = std::atoi(arg.c_str()); k > 0; --k) {
                port.now += 0.02;
                port.sinceStart += 0.02;
                core.dispatch(FormEvent::Timer, "tmrRellotge");
            }
        } else {
            std::fprintf(stderr, "unknown step %s\n", step.c_str());
            return 2;
        }
    }
    const Image& img = core.world.scene.picture.image();
    std::string out;
    put32(out, static_cast<uint32_t>(img.width()));
    put32(out, static_cast<uint32_t>(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) put32(out, img.pixel(x, y));
    std::vector<Circle> shown;
    visibleCircles(core.world.scene.circles, shown);
    put32(out, static_cast<uint32_t>(shown.size()));
    for (const Circle& c : shown) {
        put32(out, c.fill);
        put32(out, c.border);
        putFloat(out, c.left);
        putFloat(out, c.top);
        putFloat(out, c.width);
        putFloat(out, c.height);
    }
    // And Caja as the page composes it, at a ratio of 1: its size and its
    // pixels as the canvas's bytes.
    Compositor frame(Compositor::Order::Rgba);
    const Control& caja = core.ctl(ControlId::Caja);
    frame.setGeometry(twipsToPx(caja.width), twipsToPx(caja.height), 1);
    frame.sync(caja.back, &img, PixelRect{}, core.world.scene.circles, kTwipsPerPixel);
    put32(out, static_cast<uint32_t>(frame.frame().width()));
    put32(out, static_cast<uint32_t>(frame.frame().height()));
    out.append(reinterpret_cast<const char*>(frame.frame().data()),
               size_t(frame.frame().width()) * size_t(frame.frame().height()) * 4);
    std::ofstream(argv[1], std::ios::binary) << out;
    // And what the text boxes read, one "name=text" a line.
    std::ofstream texts(std::string(argv[1]) + ".texts", std::ios::binary);
    for (const Control& c : core.controls.all())
        if (c.kind == ControlKind::TextBox) texts << c.name << '=' << c.text << '\n';
    return 0;
}
