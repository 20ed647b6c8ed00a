/*
 * Registers the configured views under their runtime class and initialises them, so lookups by
 * type succeed only after mapping.
 */
#include "ui/views/ViewManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

void ViewManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("views", views);
}

void ViewManager::MapViews() {
    m_views.clear();
    for (const auto& view : views) {
        if (!view) {
            platform::Log::Warn(TypeName(), " : an empty entry in views is skipped");
            continue;
        }
        const std::type_index key(typeid(*view.get()));
        if (m_views.contains(key)) continue;
        // Stored before Init runs, so a lookup made from inside Init already finds this view.
        m_views.emplace(key, view);
        view->Init();
    }
}
