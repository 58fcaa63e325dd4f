target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrowDieAni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Crown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrownMmt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrownPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrownRect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Element.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElementComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElementMmt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElemManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SElement.cpp)
# The placed element kinds.
include(${CMAKE_CURRENT_LIST_DIR}/placed.cmake)
