/*
 * Turns the JSON text of a tree into a TreeAsset. Compile parses the text, declares the variables
 * and then reads the nodes from the root down: ReadNode builds a node with MakeNode, fills its
 * settings through a TaskFieldReader, appends it to the asset and calls ReadChildren, which calls
 * ReadNode again for each child. The asset being filled is passed along by reference, and nodes
 * refer to each other by index because its node list grows during the recursion. Wrong structure
 * throws an AssetError, while unknown keys only cause a warning.
 */
#include "platform/bt/TreeCompiler.h"

#include <set>

#include "platform/assets/AssetError.h"
#include "platform/assets/JsonFieldReader.h"
#include "platform/bt/TaskFieldReader.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Log.h"

namespace platform {

using nlohmann::json;

namespace {
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}

// JSON pointer escaping of one key.
std::string Escaped(const std::string& key) {
    // Going one character at a time keeps the '~' put in for a '/' from being escaped again:
    // "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Compares with the names TreeVariableTypeName gives, so the spellings are not repeated here.
// `type` is unchanged when nothing matches.
bool VariableType(const std::string& name, TreeVariableType& type) {
    for (TreeVariableType t : {TreeVariableType::Bool, TreeVariableType::Int, TreeVariableType::Float,
                               TreeVariableType::Vector, TreeVariableType::Object})
        if (name == TreeVariableTypeName(t)) {
            type = t;
            return true;
        }
    return false;
}
}  // namespace

void TreeCompiler::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer, problem);
}

std::shared_ptr<const TreeAsset> TreeCompiler::Compile(const std::string& text) const {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // also a number too large to hold
        // Rethrown as an AssetError so that callers get one error type that names the file; the
        // pointer is empty because there is no document to point into.
        throw AssetError(file_, "", std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object()) Fail("/", "expected an object with \"variables\" and \"root\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "variables" && it.key() != "root" && it.key() != "comment")
            Log::WarnOnce(file_ + "/" + it.key(),
                          "TreeAsset : " + file_ + ": /" + Escaped(it.key()) + ": no such key; ignored");
    auto tree = std::make_shared<TreeAsset>();
    tree->path = file_;
    // Variables come before the root, wherever they stand in the file, because bindings in the
    // nodes are checked against the declared names and types.
    if (auto vars = doc.find("variables"); vars != doc.end()) ReadVariables(*vars, *tree);
    auto root = doc.find("root");
    if (root == doc.end()) Fail("/root", "expected the root node");
    ReadNode(*root, "/root", 0, *tree);
    return tree;
}

void TreeCompiler::ReadVariables(const json& block, TreeAsset& tree) const {
    if (!block.is_object()) Fail("/variables", "expected an object of variables by name");
    for (auto it = block.begin(); it != block.end(); ++it)
        tree.variables.Declare(ReadVariable(it.key(), it.value(), "/variables/" + Escaped(it.key())));
}

TreeVariable TreeCompiler::ReadVariable(const std::string& name, const json& entry,
                                        const std::string& at) const {
    if (!entry.is_object()) Fail(at, "expected {\"type\": ..., \"default\": ...}");
    auto type = entry.find("type");
    TreeVariable v;
    v.name = name;
    // The order of the tests matters: VariableType runs only on a string, and it stores the type
    // in v as it succeeds. The message then separates the cases, so "type": "double" is reported
    // as an unknown type, and a missing or numeric one as an absent type.
    if (type == entry.end() || !type->is_string() || !VariableType(type->get<std::string>(), v.type)) {
        std::string problem = type != entry.end() && type->is_string()
                                  ? "unknown variable type " + Quoted(type->get<std::string>())
                                  : std::string("expected the variable's type");
        problem += "; expected bool, int, float, vector or object";
        Fail(at + "/type", problem);
    }
    if (v.type == TreeVariableType::Object) {
        auto d = entry.find("default");
        if (d != entry.end() && !d->is_null())
            Fail(at + "/default", "an object variable starts empty (null)");
        // Nothing is read here; both keys are passed as known so that Finish() warns only about
        // others.
        JsonFieldReader(entry, file_, at, nullptr, {"type", "default"}).Finish();
        return v;
    }
    // Only "type" is passed as known, since reading "default" below claims that key.
    JsonFieldReader reader(entry, file_, at, nullptr, {"type"});
    switch (v.type) {
        case TreeVariableType::Bool:
            reader("default", v.boolValue);
            break;
        case TreeVariableType::Int:
            reader("default", v.intValue);
            break;
        case TreeVariableType::Float:
            reader("default", v.floatValue);
            break;
        case TreeVariableType::Vector:
            reader("default", v.vectorValue);
            break;
        case TreeVariableType::Object:
            break;
    }
    reader.Finish();
    return v;
}

// Built-in names are tried first, so a task registered under a name such as "Repeat" is not
// reached from a tree file. The settings are still unread when the node is returned; ReadNode
// fills them.
TreeNodeDef TreeCompiler::MakeNode(const json& node, const std::string& at) const {
    if (!node.is_object()) Fail(at, "expected a node: an object with a \"type\"");
    auto type = node.find("type");
    if (type == node.end() || !type->is_string()) Fail(at + "/type", "expected the node's type name");
    TreeNodeDef def;
    def.type = type->get<std::string>();
    def.pointer = at;
    if (!BuiltInNodeKind(def.type, def.kind)) {
        def.kind = TreeNodeKind::Task;
        def.task = TaskRegistry::Create(def.type);
        if (!def.task) Fail(at + "/type", "unknown task " + Quoted(def.type));
    }
    for (const char* key : {"name", "comment"}) {
        auto it = node.find(key);
        if (it == node.end()) continue;
        if (!it->is_string()) Fail(at + "/" + key, "expected a string");
        (std::string(key) == "name" ? def.name : def.comment) = it->get<std::string>();
    }
    return def;
}

// Returns the node's index in tree.nodes. A parent is appended before its children, which gives
// depth-first order: a Sequence over an Inverter (with child A) and a task B yields Sequence 0,
// Inverter 1, A 2, B 3, and the Sequence's children are 1 and 3.
int TreeCompiler::ReadNode(const json& node, const std::string& at, int depth, TreeAsset& tree) const {
    TreeNodeDef def = MakeNode(node, at);
    def.depth = depth;
    const bool composite = def.IsComposite();
    const bool decorator = def.IsDecorator();
    // These keys are read elsewhere in the compiler, so the field reader must not warn about them.
    std::set<std::string> own = {"type", "name", "comment"};
    if (composite) own.insert("children");
    if (decorator) own.insert("child");
    TaskFieldReader reader(node, file_, at, tree.variables, own);
    def.Fields(reader);
    reader.Finish();
    // Both checks can run for every kind, because a kind without the setting keeps its initial 0
    // and passes.
    if (def.count < 0) Fail(at + "/count", "expected 0 (for ever) or a positive count");
    if (def.seconds < 0) Fail(at + "/seconds", "expected 0 or more seconds");
    // A child key that does not fit the kind of node is an error, not just an ignored key, since a
    // whole subtree would otherwise be dropped.
    if (!composite && !decorator && (node.contains("children") || node.contains("child")))
        Fail(at + (node.contains("children") ? "/children" : "/child"), "a task has no children");
    if (composite && node.contains("child"))
        Fail(at + "/child", "a composite lists its nodes in \"children\"");
    if (decorator && node.contains("children")) Fail(at + "/children", "a decorator has one \"child\"");

    const int index = static_cast<int>(tree.nodes.size());
    tree.nodes.push_back(std::move(def));
    ReadChildren(node, at, index, tree);
    // Looked up only now, because reading the children appends to tree.nodes and may move its
    // elements; `def` was moved from above.
    TreeNodeDef& self = tree.nodes[index];
    // The children are finished by now, so their flags can be relied on: an inverter over an
    // inverter over a condition is conditional too, while a sequence of conditions is not.
    // children[0] exists because ReadChildren fails for a decorator without a child.
    self.conditional = self.kind == TreeNodeKind::Task
                           ? self.task->IsCondition()
                           : self.kind == TreeNodeKind::Inverter && tree.nodes[self.children[0]].conditional;
    return index;
}

// Does nothing for a task. `def` is valid only until the first ReadNode call, which may reallocate
// tree.nodes, so the depth is copied out beforehand.
void TreeCompiler::ReadChildren(const json& node, const std::string& at, int index, TreeAsset& tree) const {
    const TreeNodeDef& def = tree.nodes[index];
    const int depth = def.depth + 1;
    if (def.IsComposite()) {
        auto children = node.find("children");
        if (children == node.end() || !children->is_array())
            Fail(at + "/children", "expected an array of child nodes");
        if (children->empty()) Fail(at + "/children", "expected at least one child node");
        for (std::size_t i = 0; i < children->size(); ++i) {
            // The index is kept in a local first, so that tree.nodes[index] is looked up after the
            // recursion has finished growing the vector. Child 2 of the root gets the pointer
            // "/root/children/2".
            const int child = ReadNode((*children)[i], at + "/children/" + std::to_string(i), depth, tree);
            tree.nodes[index].children.push_back(child);
        }
    } else if (def.IsDecorator()) {
        auto child = node.find("child");
        if (child == node.end()) Fail(at + "/child", "expected a child node");
        const int c = ReadNode(*child, at + "/child", depth, tree);
        tree.nodes[index].children.push_back(c);
    }
}

}  // namespace platform
