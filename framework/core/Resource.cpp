/*
 * Forwards construction and copying to Node, while assignment leaves the target unchanged.
 */
#include "framework/core/Resource.h"

Resource::Resource(uint32_t type) : Node(type) {}

Resource::Resource(const Resource& other) : Node(other) {}

Resource& Resource::operator=(const Resource&) { return *this; }

Resource::~Resource() = default;
