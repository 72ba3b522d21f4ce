#pragma once
// A designer field naming a picture by content path; loads it on first use.
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/render/Picture.h"

namespace vorn {

class PictureRef : public AssetRefBase {
public:
    PictureRef() = default;
    PictureRef(std::shared_ptr<Picture> picture) { Set(std::move(picture)); }
    PictureRef(const PictureRef& other) : AssetRefBase() { CopyFrom(other); }
    PictureRef& operator=(const PictureRef& other) {
        CopyFrom(other);
        return *this;
    }

    const char* AssetKind() const override { return "picture"; }
    void CopyFrom(const AssetRefBase& other) override;

    Picture* Get() const;
    std::shared_ptr<Picture> Shared() const;
    void Set(std::shared_ptr<Picture> picture);
    // The picture's name from the path alone ("Sun_25"), without loading it.
    std::string Name() const;

protected:
    void OnPathChanged() override;

private:
    mutable std::shared_ptr<Picture> m_Picture;
    mutable bool m_Tried = false;
};

}  // namespace vorn
