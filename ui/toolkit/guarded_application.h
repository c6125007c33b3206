#pragma once
// The application object: an exception that escapes the handling of an event is shown in the
// toolkit's error box, and the event loop goes on.

#include <QApplication>

namespace kasuberu {

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kasuberu
