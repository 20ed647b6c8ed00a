#pragma once
// Registers the feedback survey's components and button handlers.
void RegisterFeedbackTypes();
