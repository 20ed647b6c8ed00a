#pragma once
// Registers the behaviour-tree creatures' components and their tree tasks.
void RegisterBehaviourTypes();
