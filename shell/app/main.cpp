#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VellumCare"));
    QMainWindow w;
    w.setObjectName(QStringLiteral("FMain"));
    w.setWindowTitle(QStringLiteral("VellumCare"));
    w.setCentralWidget(new QLabel(QStringLiteral("VellumCare"), &w));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
