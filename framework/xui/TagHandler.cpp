/*
 * Supplies the defaults of a tag handler: until a subclass overrides them, no node is made and no
 * attribute read.
 */
#include "framework/xui/TagHandler.h"

TagHandler::TagHandler(const std::string& prefix, const std::string& basePrefix)
    : prefix_(prefix), basePrefix_(basePrefix) {}

TagHandler::~TagHandler() = default;

Node* TagHandler::CreateNode(const char*) { return nullptr; }

void TagHandler::ReadAttributes(Node*, Node*, const AttributeList&, IdMap&, int) {}

uint32_t TagHandler::TypeOfTag(const char*, const char*) { return 0; }
