#pragma once
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

// What the scene's view managers share: the configured views, registered by their exact class.
class ViewManager : public platform::Component {
public:
    std::vector<platform::Ref<BaseView>> views;
    std::unordered_map<std::type_index, platform::Ref<BaseView>> m_views;

    void Fields(platform::FieldVisitor& v) override;

    // The first configured view of each class wins; later ones of that class stay unregistered.
    void MapViews();

    // Only a view of exactly class T: a subclass is never found under its base.
    template <class T> T* GetView() const {
        auto it = m_views.find(std::type_index(typeid(T)));
        return it == m_views.end() ? nullptr : static_cast<T*>(it->second.get());
    }
};
