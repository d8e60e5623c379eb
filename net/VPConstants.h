/*
 * Groups seven enumerations of fixed integer values in a class that serves only as their scope.
 * Three of them, the screen orientation, the platform type and the response code, have gaps, so
 * their values cannot be counted through or used as a dense array index.
 */
#pragma once
// The platform SDK's named constants.
#include "engine/core/Enum.h"

// VPSDK takes such values as plain int, for example the platform type in Login, so the compiler
// does not check that a number passed there belongs to the right enumeration.
class VPConstants {
public:
    // No object can be made; the enumerations are reached through the class name.
    VPConstants() = delete;

    // Zero is not the "none" or first value everywhere: a zeroed EServiceMode is Beta, since Alpha
    // is -1, and a zeroed EPlatformType is Facebook, since None is -1. In EResponseCode only 0 is
    // OK and the others lie on both sides of it, so a test for negative values misses 100 and 201.
    ENGINE_ENUM_IN_CLASS(EServiceMode, int, (EServiceModeAlpha, -1), (EServiceModeBeta, 0), (EServiceModeReal, 1))
    ENGINE_ENUM_IN_CLASS(EScreenOrientation, int, (EScreenOrientationAll, 0), (EScreenOrientationPortrait, 1),
                         (EScreenOrientationLandScape, 3))
    ENGINE_ENUM_IN_CLASS(EPlatformType, int, (EPlatformTypeNone, -1), (EPlatformTypeFacebook, 0),
                         (EPlatformTypeGooglePlus, 1), (EPlatformTypeApple, 2), (EPlatformTypeGuest, 1000),
                         (EPlatformTypeGooglePlay, 1001), (EPlatformTypeGameCenter, 1002),
                         (EPlatformTypeAuto, 10000))
    ENGINE_ENUM_IN_CLASS(EResponseType, int, (EResponseTypeOK, 0), (EResponseTypeError, 1))
    ENGINE_ENUM_IN_CLASS(EResponseCode, int, (EResponseCodeOK, 0), (EResponseCodeFail, -1), (EResponseCodeError, -2),
                         (EResponseCodeLoginCanceled, -3), (EResponseCodeLoginFailedApple, -4),
                         (EResponseCodeBlockUser, 100), (EResponseCodeResponseAlreadyLinked, 201),
                         (EResponseCodeNetworkError, -1000), (EResponseCodeRequestError, -1001),
                         (EResponseCodeResponseError, -1002))
    ENGINE_ENUM_IN_CLASS(EBannerType, int, (EBannerTypeNone, 0), (EBannerTypeSlideVerticalTop, 1),
                         (EBannerTypeSlideVerticalBottom, 2), (EBannerTypeSlideHorizontalTop, 3),
                         (EBannerTypeSlideHorizontalBottom, 4), (EBannerTypeBigVerticalCenter, 5),
                         (EBannerTypeBigVerticalCenterFull, 6), (EBannerTypeBigHorizontalCenter, 7),
                         (EBannerTypeBigHorizontalCenterFull, 8), (EBannerTypeWebVerticalCenter, 9),
                         (EBannerTypeWebHorizontalCenter, 10), (EBannerTypeWebVerticalCenterFull, 11),
                         (EBannerTypeWebHorizontalCenterFull, 12))
    ENGINE_ENUM_IN_CLASS(EBannerActionType, int, (EBannerActionTypeShow, 0), (EBannerActionTypeLinkTouch, 1))
};
