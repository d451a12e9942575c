#include "QuestionBox.h"

#include <QPushButton>

namespace velora {

std::unique_ptr<QMessageBox> makeQuestionBox(const QString& question, QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Velora Grand Prix"),
                                      question, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("question"));
    box->button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box->button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

} // namespace velora
