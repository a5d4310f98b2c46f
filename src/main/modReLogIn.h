#pragma once

#include "hospital/clsCurrentUser.h"

class QWidget;

// The enciphering the current-user component compares typed passwords with: the system's cipher in mode "E"
// under the installation's key. Every current-user object the workstation makes gets it.
clsCurrentUser::Encipher CurrentUserEncipher();

// A fresh log-in through a new current-user object (department "47", its dialog owned by parent), as the
// stand-by lock and the tool bar's clearance-slip log-in run it. Only after the log-in succeeds does the new
// object become the workstation's CurrentUser, with a new FileSystemObject; a cancelled or refused log-in
// keeps the previous user. Everything else of the start-up stays: the shared connection, the collector, the
// log-in employee code, the menus and their rights, the series. True when a user logged in.
bool ReLogIn(QWidget *parent);
