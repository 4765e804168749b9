// Corvalle Lyrabel — a bare Qt Widgets program showing one empty window the
// size of the lesson window, until it is ended: the measure beside which
// bench/soundmemory.sh puts the program's settled memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(638, 582);
    window.show();
    return QApplication::exec();
}
