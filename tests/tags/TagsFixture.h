// Documents loaded through the real loader with the framework's handler:
// images come from the recording driver (any name in `driver.images`
// loads as a blank surface of that size), sounds from the packed fixture
// library as source "res", with a mixer that makes no output.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingDriver.h"
#include "driver/ResourceSource.h"
#include "framework/core/Node.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XuiLoader.h"
#include "platform/audio/AudioDevice.h"

class TagsFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_EQ(AddLibrarySource("res", QV_TEST_BINARY_DIR "/tags.dll"), 1);
    SetCurrentSource("res");
    driver.images["wide.png"] = {40, 10};
    driver.images["tall.png"] = {12, 30};
    driver.images["small.png"] = {8, 6};
    driver.images["strip.png"] = {60, 20};
  }
  void TearDown() override {
    root.reset();
    loader.reset();
    AudioDevice::Stop();
    RemoveSource("res");
  }

  // Loads "<xui>" + body + "</xui>"; the tree is kept in `root` and the
  // loader (with its ids) until the next Load.
  Node* Load(const std::string& body) {
    root.reset();
    loader.reset(new XuiLoader());
    loader->SetStringTable(&table);
    handler = new StdTagHandler();
    loader->RegisterHandler(handler);
    std::string text = "<xui>" + body + "</xui>";
    root.reset(loader->LoadBuffer(text.data(), text.size()));
    return root.get();
  }

  // The node of an id, checked to be of the kind before the cast.
  template <typename T>
  T* Get(const char* id, uint32_t type) {
    Node* node = loader ? loader->GetIdMap().Find(id) : nullptr;
    EXPECT_NE(node, nullptr) << id;
    if (node == nullptr || !node->IsA(type)) {
      ADD_FAILURE() << id << " is not of type " << type;
      return nullptr;
    }
    return static_cast<T*>(node);
  }

  RecordingDriver driver;
  StringTable table;
  std::unique_ptr<XuiLoader> loader;
  StdTagHandler* handler = nullptr;  // owned by the loader
  std::unique_ptr<Node> root;
};
