// Saves a picture of the whole X screen as PNG: the demo's record of what the program showed.
//   euchre_screenshot FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <iostream>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: euchre_screenshot FILE.png\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "euchre_screenshot: cannot take or save the picture\n";
        return 1;
    }
    return 0;
}
