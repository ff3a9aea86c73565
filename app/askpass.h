// The program's own password prompt for sudo ("--askpass" mode): one modal
// dialog in the user's language, the typed password and a line feed on
// standard output, nothing else there, then the process ends.
//
// GUI thread; the application object must exist and be named (the
// settings hold the language). The password is wiped from the field and
// from the buffers once written. Standard output that is a terminal gets
// nothing: the mode then refuses at once (exit code 1).
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QToolButton;

class AskpassDialog : public QDialog {
    Q_OBJECT
public:
    explicit AskpassDialog(const QString& prompt, QWidget* parent = nullptr);

    QString password() const;
    // Overwrites the field's text, then empties it.
    void clearPassword();

private:
    void showPassword(bool shown);

    QLineEdit* m_field = nullptr;    // owned through parenting
    QToolButton* m_toggle = nullptr; // owned through parenting
};

namespace Askpass {
// `arguments`: the executable, "--askpass", then the prompt. Returns 0
// when the password was written, 1 when cancelled, closed or refused.
int showDialog(const QStringList& arguments);
} // namespace Askpass
