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

} // namespace

QuestionBox::QuestionBox(const QString& question, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("question"));
    setWindowTitle(QStringLiteral("Velora Grand Prix"));
    setModal(true);

    // Read at a glance: the question's type is half as large again as the windows'.
    auto* text = new QLabel(question, this);
    text->setObjectName(QStringLiteral("questionText"));
    text->setFont(scaledFont(font(), 1.5));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // One line up to thirty characters; a longer question wraps at that width.
    const QFontMetrics metrics(text->font());
    text->setMinimumWidth(std::min(metrics.horizontalAdvance(question) + 2,
                                   metrics.horizontalAdvance(QString(30, QChar(0x3042)))));

    auto* yes = new QPushButton(QStringLiteral("はい"), this);
    auto* no = new QPushButton(QStringLiteral("いいえ"), this);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    for (QPushButton* b : {yes, no}) {
        b->setFont(scaledFont(font(), 1.25));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("いいえ")) * 2);
    }
    yes->setDefault(true);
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
    layout->addWidget(text);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

bool QuestionBox::ask() {
    return exec() == QDialog::Accepted;
}

} // namespace velora
