/*
 * Keeps a slot's binding and width; a new width sets row m_myNo up again unless that is 0 or -1.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElement.h"

namespace dozu {

void ListElement::setWidth(double width)
{
    if (std::exchange(m_width, width) != width && m_myNo > 0)
        setNewNumber(m_myNo, true);
}

void ListElement::setBinding(int no, ListItem item)
{
    m_myNo = no;
    m_myPuzzle = std::move(item);
}

} // namespace dozu
