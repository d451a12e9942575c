#pragma once
// The Yes/No question box the game asks its questions in: the question large and in
// the game's colours, with "はい" and "いいえ" buttons, Yes the default.
#include <QMessageBox>
#include <QString>

#include <memory>

namespace velora {

std::unique_ptr<QMessageBox> makeQuestionBox(const QString& question, QWidget* parent);

} // namespace velora
