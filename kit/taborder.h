#pragma once
// The Tab order of a window's controls, set as one chain.

#include <initializer_list>
#include <span>

class QWidget;

// Tab goes from each control of `controls` to the next one, in turn.
void chainTabOrder(std::span<QWidget *const> controls);
void chainTabOrder(std::initializer_list<QWidget *> controls);
