/*
 * Flattens the scene into one drawing list in two passes. Collect walks the hierarchy into a tree
 * in which each enabled sorting group holds what lies on and below it, then AppendSorted sorts
 * each level by itself and writes it out depth first.
 */
#include "platform/render/backend/DrawList.h"

#include <algorithm>
#include <utility>

#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace {
// A renderer, or a sorting group with its members.
struct Node {
    Sortable* Place;
    std::vector<Node> Members;
};

void Collect(const Transform& transform, std::vector<Node>& siblings) {
    const SceneObject& object = transform.Object();
    // Leaving here skips the whole subtree, so children of an inactive object are not drawn.
    if (!object.ActiveSelf()) return;
    auto* group = object.GetComponent<SortingGroup>();
    // The reference stays valid during the recursion: inside a group, additions go to its Members
    // and not to siblings.
    std::vector<Node>& nodes = group && group->Enabled() ? siblings.emplace_back(Node{group}).Members : siblings;
    for (Component* component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component);
        if (renderer && renderer->Enabled()) nodes.push_back({renderer});
    }
    for (const Transform* child : transform.Children()) Collect(*child, nodes);
}

void AppendSorted(std::vector<Node>& nodes, std::vector<Renderer*>& list) {
    // Stable, so equal layers and orders keep the hierarchy order in which they were collected.
    std::ranges::stable_sort(nodes, {}, [](const Node& node) {
        return std::pair(node.Place->GetSortingLayer(), node.Place->SortingOrder());
    });
    for (Node& node : nodes) {
        // A group is no Renderer, so it adds only its members, at its own place in the list.
        if (auto* renderer = dynamic_cast<Renderer*>(node.Place)) list.push_back(renderer);
        AppendSorted(node.Members, list);
    }
}
}  // namespace

std::vector<Renderer*> BuildDrawList() {
    std::vector<Node> nodes;
    for (const Transform* root : SceneObject::Roots()) Collect(*root, nodes);
    std::vector<Renderer*> list;
    AppendSorted(nodes, list);
    return list;
}
