#pragma once

class QPushButton;
class QWidget;

// The "?" button of pages 2 and 3, right of the options, level with the first one.
QPushButton *infoButton(QWidget *frame);
