/*
 * Sets the width at every call, but a new width alone does not lead to build().
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ProfileBlock.h"

namespace dozu {

void ProfileBlock::setmeup(double width, const std::shared_ptr<PuzzleProvider>& provider)
{
    setWidth(width);
    if (provider == m_provider && provider->downloadDate() == m_downloadDate)
        return;
    // Stored before build(), which reads the record through provider().
    m_provider = provider;
    m_downloadDate = provider->downloadDate();
    clearContent();
    build();
}

} // namespace dozu
