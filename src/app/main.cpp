#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Blackjack Orvik");
    window.resize(1400, 950);
    window.setStyleSheet("background: #0a0a0a;");
    window.show();
    return app.exec();
}
