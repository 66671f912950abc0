// Inside the window layer: the platform's own window classes (system_classes.cpp), registered
// when a desktop opens: the controls, dialogs, menu windows and the help window.
#pragma once

void RegisterSystemClasses();
