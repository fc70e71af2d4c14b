// The floor the game's start-up is held against: a bare Qt program that opens one 1400 x 950
// window, paints one full-frame picture and quits once that frame is painted.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class Frame final : public QWidget {
public:
    Frame() : picture_(1400, 950, QImage::Format_ARGB32_Premultiplied) {
        picture_.fill(QColor(11, 61, 46));
        resize(picture_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (!painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }

private:
    QImage picture_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Frame frame;
    frame.show();
    return app.exec();
}
