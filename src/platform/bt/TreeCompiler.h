#pragma once
// Internal to the behaviour-tree module: turns tree JSON into a checked TreeAsset.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/bt/TreeAsset.h"

namespace platform {

class TreeCompiler {
public:
    explicit TreeCompiler(std::string file) : file_(std::move(file)) {}
    // Throws AssetError naming the file, the JSON pointer and what was expected.
    std::shared_ptr<const TreeAsset> Compile(const std::string& text) const;

private:
    void ReadVariables(const nlohmann::json& block, TreeAsset& tree) const;
    TreeVariable ReadVariable(const std::string& name, const nlohmann::json& entry,
                              const std::string& at) const;
    int ReadNode(const nlohmann::json& node, const std::string& at, int depth, TreeAsset& tree) const;
    TreeNodeDef MakeNode(const nlohmann::json& node, const std::string& at) const;
    void ReadChildren(const nlohmann::json& node, const std::string& at, int index, TreeAsset& tree) const;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    std::string file_;
};

}  // namespace platform
