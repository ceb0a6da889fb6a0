#include "model/ui/startupwindow.h"

#include <QLabel>
#include <QScreen>

#include "common/i18n.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"

ControlPantalla::ControlPantalla(Tulvenes& core, std::function<void()> done)
    : core_(core), done_(std::move(done)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);

    // The launcher's two progress labels, hidden: this window stays empty.
    QPalette labelPal;
    labelPal.setColor(QPalette::Window, QColor(255, 255, 192));
    Label1 = new QLabel(QString::fromUtf8(i18n::tr(texts::kStartupLabel1)), this);
    Label2 = new QLabel(QString::fromUtf8(i18n::tr(texts::kStartupLabel2)), this);
    for (QLabel* l : {Label1, Label2}) {
        l->setPalette(labelPal);
        l->setAutoFillBackground(true);
        l->hide();
    }

    Timer1.setSingleShot(true);
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, &ControlPantalla::tick);
    Timer1.start();
}

QSizeF ControlPantalla::maximizedSizeTwips() const {
    // Without a window manager the window is never maximized for us; the
    // screen's available area is what a maximized window would get.
    QSize px = frameGeometry().size();
    if (const QScreen* s = screen()) px = px.expandedTo(s->availableGeometry().size());
    return QSizeF(px) * kTwipsPerPixel;
}

void ControlPantalla::tick() {
    Timer1.stop();
    Label1->hide();
    Label2->hide();
    const QSizeF area = maximizedSizeTwips();
    // Caja's picture is drawn in the screen's own pixels.
    core_.Start({area.width(), area.height(), devicePixelRatioF()});
    if (done_) done_();
    close();
}
