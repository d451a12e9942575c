#pragma once
// The Yes/No question box the game asks its questions in: the question large and in
// the game's colours, with "はい" and "いいえ" buttons, Yes the default (Enter) and No
// the answer of Escape or the close box.
#include <QDialog>
#include <QString>

namespace velora {

class QuestionBox : public QDialog {
    Q_OBJECT
public:
    QuestionBox(const QString& question, QWidget* parent);
    // Shows the box until it is answered; true for Yes.
    bool ask();
};

} // namespace velora
