/*
 * Links neighbouring controls pair by pair, both overloads through one loop.
 */
#include "kit/taborder.h"

#include <QWidget>

void chainTabOrder(std::span<QWidget *const> controls)
{
    // Starting at 1, an empty or single-control span links nothing.
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    chainTabOrder(std::span<QWidget *const>(controls.begin(), controls.size()));
}
