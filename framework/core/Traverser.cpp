/*
 * Supplies the default walk, which visits nothing until a subclass overrides Traverse.
 */
#include "framework/core/Traverser.h"

Traverser::~Traverser() = default;

void Traverser::Traverse(Node*) {}
