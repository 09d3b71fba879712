#pragma once

// Drives the real program in-process, as its entry does: a scratch aircraft folder as the working folder,
// the four windows created in the designed order, the main window shown.

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/ballastra/qt/CaseRows.h"

#include <map>
#include <memory>

// What a message box showed, and which button the test pressed.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // button texts, as shown
    bool answered = false;
};

// A box's button texts in sorted order: the platform decides the order they are shown in.
QStringList Sorted(QStringList buttons);

// Queues the answer to the next modal message box not answered yet: pressing the button with the given text ("&Yes",
// "&No", "Cancel", "OK"), or by closing it with Escape when the text is empty; returns what the box showed once
// answered.
std::shared_ptr<BoxSeen> AnswerNextBox(const QString& button);

// The files of a scratch aircraft folder, by name.
using Files = std::map<QString, QByteArray>;

// An aircraft folder with the sample Karvell-like files, short start screen.
Files SampleFolder();

class Program {
public:
    // Creates the folder with the given files, makes it the working folder and creates the four windows.
    explicit Program(const Files& files);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window as the event loop does at start, waits until the start screen has closed and
    // the main window is the active one (its menu shortcuts work only then).
    void Start();

    QString Path(const QString& name) const;
    QByteArray Read(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
};
