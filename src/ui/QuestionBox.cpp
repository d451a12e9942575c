#include "QuestionBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velora {
namespace {

QFont scaledFont(const QFont& base, double factor) {
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    return f;
}

// A centred, wrapping line of the box in type `factor` times the windows'.
QLabel* centredText(const QString& line, const QString& name, double factor, QWidget* box) {
    auto* text = new QLabel(line, box);
    text->setObjectName(name);
    text->setFont(scaledFont(box->font(), factor));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

// Read at a glance: the question's type is half as large again as the windows'.
// One line up to thirty characters; a longer question wraps at that width.
QLabel* questionLabel(const QString& question, QWidget* box) {
    QLabel* text = centredText(question, QStringLiteral("questionText"), 1.5, box);
    const QFontMetrics metrics(text->font());
    text->setMinimumWidth(std::min(metrics.horizontalAdvance(question) + 2,
                                   metrics.horizontalAdvance(QString(30, QChar(0x3042)))));
    return text;
}

// Both answers as wide as each other, room for the longer one twice over.
QPushButton* answerButton(const QString& caption, const QString& name, QWidget* box) {
    auto* button = new QPushButton(caption, box);
    button->setObjectName(name);
    button->setFont(scaledFont(box->font(), 1.25));
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("いいえ")) * 2);
    return button;
}

} // namespace

QuestionBox::QuestionBox(const QString& question, QWidget* parent, Answer enterAnswers,
                         const QString& warning)
    : QDialog(parent) {
    setObjectName(QStringLiteral("question"));
    setWindowTitle(QStringLiteral("Velora Grand Prix"));
    setModal(true);

    QPushButton* yes = answerButton(QStringLiteral("はい"), QStringLiteral("yes"), this);
    QPushButton* no = answerButton(QStringLiteral("いいえ"), QStringLiteral("no"), this);
    (enterAnswers == Answer::Yes ? yes : no)->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(18);
    layout->addWidget(questionLabel(question, this));
    if (!warning.isEmpty())
        layout->addWidget(centredText(warning, QStringLiteral("questionWarning"), 1.15, this));
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

bool QuestionBox::ask() {
    return exec() == QDialog::Accepted;
}

} // namespace velora
