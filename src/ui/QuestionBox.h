#pragma once
// The Yes/No question box the game asks its questions in: the question large and in
// the game's colours, with "はい" and "いいえ" buttons, and No the answer of Escape or
// the close box. Yes is the default (Enter), except where Yes cannot be undone: there a
// warning may stand beneath the question and Enter answers No.
#include <QDialog>
#include <QString>

namespace velora {

class QuestionBox : public QDialog {
    Q_OBJECT
public:
    enum class Answer { Yes, No };
    QuestionBox(const QString& question, QWidget* parent, Answer enterAnswers = Answer::Yes,
                const QString& warning = {});
    // Shows the box until it is answered; true for Yes.
    bool ask();
};

} // namespace velora
