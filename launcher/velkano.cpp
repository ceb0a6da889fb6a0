/*
 * Starts the program by showing its first window; Show sets visible before Form_Load runs, so a
 * nested call for that window does nothing.
 */
#include "launcher/velkano.h"

Velkano::Velkano(Platform& p) : port(p), controlPantalla(*this), optimBoles(*this), frmMenu(*this) {
    rnd.reseed(port.timeOfDay());
}

void Velkano::SetAppPointer(Pointer p) {
    appPointer = p;
    if (onPointerChanged) onPointerChanged(p);
}

void Velkano::Start() { Show(controlPantalla); }

void Velkano::Show(LauncherWindow& w) {
    if (!w.visible && !w.closed) {
        w.visible = true;
        w.Form_Load();
    }
}
