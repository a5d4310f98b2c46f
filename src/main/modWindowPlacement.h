#pragma once

class QWidget;

// Window placement. Sizes and positions are stored and measured in twips (ui::Twips converts); a window's
// Left and Top are its frame's position, its Width and Height the size its contents are given.

// Centres the window horizontally on its screen and puts its top 150 twips below the screen's top edge.
void CenterFormTop(QWidget *window);

// Applies the window's stored placement from section "WindowSize", keyed by its caption followed by " Width",
// " Height", " Left", " Top" and " WinState"; each value is read as the number at the start of its text
// (absent or not numeric: 0), and each step goes on whatever the one before did:
//   1. unless the window has a fixed size, a Width above 0 and then a Height above 0 are applied;
//   2. a Left that is not 0, then a Top that is not 0, are applied (negative values too);
//   3. a WinState above 0 is applied, 1 (minimised) as 2 (maximised); 0 is normal.
void RestoreWindowPlacement(QWidget *window);

// Stores the window's Width, Height, Left and Top, in this order, under its caption; then its state (0
// normal, 2 maximised) unless it is minimised, when the stored state keeps its earlier value.
void SaveWinSettings(QWidget *window);
