#pragma once

class QWidget;

// The key preview of the refund and cash-advance windows: while a text box has the focus, Enter is sent on as
// Tab, an apostrophe is dropped and every other character is put in upper case. A push button keeps its Enter,
// which presses it.
void InstallRefundKeyPreview(QWidget *window);
