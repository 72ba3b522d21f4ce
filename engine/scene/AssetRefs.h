#pragma once
// Typed references to content by path: templates, data assets, assets that other modules load
// (pictures, clips, sounds) and parts of a clip. Each resolves lazily through the asset cache
// of the current runtime on first use and remembers the result.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/DataAsset.h"

namespace vorn {

class ContentAssetRef : public AssetRefBase {
public:
    // The content file behind the path (a clip part's clip file).
    virtual std::string FilePath() const { return Path(); }
    // Resolves now; says what is wrong, or returns empty.
    virtual std::string Verify() const = 0;
};

// Specialised by the module that defines an asset class:
//   template <> struct AssetTraits<Picture> { static constexpr const char* kKind = "picture"; };
// and paired with a loader registered for the same kind.
template <class T>
struct AssetTraits;

template <class T>
class AssetRef final : public ContentAssetRef {
public:
    const char* AssetKind() const override { return AssetTraits<T>::kKind; }
    const T* Get() const {
        AssetCache* cache = AssetCache::Current();
        if (Empty() || !cache) return nullptr;
        if (m_Serial != cache->Serial()) {
            std::string problem;
            m_Asset = cache->Asset(AssetKind(), Path(), &problem);
            m_Serial = cache->Serial();
            if (!m_Asset) Log::Error(problem);
        }
        return static_cast<const T*>(m_Asset.get());
    }
    explicit operator bool() const { return Get() != nullptr; }
    std::string Verify() const override {
        AssetCache* cache = AssetCache::Current();
        std::string problem;
        if (!Empty() && cache && !cache->Asset(AssetKind(), Path(), &problem)) return problem;
        return {};
    }
    void CopyFrom(const AssetRefBase& other) override {
        SetPath(other.Path());
        if (auto* same = dynamic_cast<const AssetRef*>(&other)) {
            m_Asset = same->m_Asset;
            m_Serial = same->m_Serial;
        }
    }

protected:
    void OnPathChanged() override {
        m_Asset.reset();
        m_Serial = 0;
    }

private:
    mutable std::shared_ptr<void> m_Asset;
    mutable uint64_t m_Serial = 0;
};

// A template by path; Get() is its root in the template store.
class TemplateRef final : public ContentAssetRef {
public:
    const char* AssetKind() const override { return "template"; }
    Object* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    std::string Verify() const override;
    void CopyFrom(const AssetRefBase& other) override;

protected:
    void OnPathChanged() override {
        m_Root = nullptr;
        m_Serial = 0;
    }

private:
    mutable Ref<Object> m_Root;
    mutable uint64_t m_Serial = 0;
};

class DataRefBase : public ContentAssetRef {
public:
    const char* AssetKind() const override { return "data"; }
    std::string Verify() const override;
    void CopyFrom(const AssetRefBase& other) override;

protected:
    // The asset if it is of the expected class.
    DataAsset* Resolve() const;
    virtual const DataAssetType& Expected() const = 0;
    void OnPathChanged() override {
        m_Asset = nullptr;
        m_Serial = 0;
    }

private:
    mutable DataAsset* m_Asset = nullptr;
    mutable uint64_t m_Serial = 0;
};

// A data asset by path, of class T or one derived from it.
template <class T>
class DataRef final : public DataRefBase {
public:
    T* Get() const { return static_cast<T*>(Resolve()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

protected:
    const DataAssetType& Expected() const override { return T::StaticType(); }
};

// A part of a clip, written "clips/Zombie.json#upperHead". The clips module supplies the part
// look-up; until then a reference resolves to its clip path and part name.
class ClipPartRef final : public ContentAssetRef {
public:
    using PartLookup = std::function<bool(const std::string& clipPath, const std::string& part)>;
    static void SetPartLookup(PartLookup lookup);

    const char* AssetKind() const override { return "clip part"; }
    std::string ClipPath() const;
    std::string PartName() const;
    std::string FilePath() const override { return ClipPath(); }
    std::string Verify() const override;
};

}  // namespace vorn
